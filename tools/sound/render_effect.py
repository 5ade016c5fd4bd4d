#!/usr/bin/env python3
"""Renders one sound effect from its recipe into an MP3.

A recipe (art/sounds/effects/NAME.sfx) lists layers, one a line, mixed together:

    let NAME = WORDS                 names a run of words that later lines use as $NAME
    synth <sox effects, starting with the synth effect's arguments>
    voice <espeak-ng arguments> : <sox effects shaping the voice>
    mix <sox effects applied to the mixed layers>

Lines starting with '#' are comments. Every layer is rendered as mono 44.1 kHz float
samples; the mix is then cut to start at once, brought to the common loudness with a
peak ceiling, and encoded with lame.

    render_effect.py RECIPE OUTPUT.mp3
"""

import os
import shlex
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundlib  # noqa: E402

FLOAT_WAV = ["-e", "floating-point", "-b", "32", "-c", "1", "-r", str(soundlib.RATE)]


def parse_recipe(path):
    layers, mix, names = [], [], {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = []
            for word in shlex.split(line):
                if word.startswith("$"):
                    if word[1:] not in names:
                        soundlib.fail(f"{path}:{number}: unknown name '{word}'")
                    words += names[word[1:]]
                else:
                    words.append(word)
            kind, rest = words[0], words[1:]
            if kind == "let":
                if len(rest) < 2 or rest[1] != "=":
                    soundlib.fail(f"{path}:{number}: let NAME = WORDS")
                names[rest[0]] = rest[2:]
                continue
            if kind == "synth":
                layers.append(("synth", rest, []))
            elif kind == "voice":
                if ":" in rest:
                    cut = rest.index(":")
                    layers.append(("voice", rest[:cut], rest[cut + 1 :]))
                else:
                    layers.append(("voice", rest, []))
            elif kind == "mix":
                mix.extend(rest)
            else:
                soundlib.fail(f"{path}:{number}: unknown layer kind '{kind}'")
    if not layers:
        soundlib.fail(f"{path}: no layers")
    return layers, mix


# sox writes float samples clipped to [-1, 1] and its effects clip on overflow, so every
# layer starts well below full scale; the final normalisation restores the level.
SYNTH_HEADROOM = ["gain", "-20"]
VOICE_HEADROOM = ["gain", "-18"]


def with_synth_headroom(args):
    """Puts the headroom after the generator (one or more chained synth effects, which
    sox creates at full scale) and before the first effect that shapes them."""
    for i, word in enumerate(args):
        if word in SHAPING_EFFECTS:
            return args[:i] + SYNTH_HEADROOM + args[i:]
    return args + SYNTH_HEADROOM


SHAPING_EFFECTS = {
    "allpass", "band", "bandpass", "bandreject", "bass", "bend", "chorus", "compand",
    "contrast", "dcshift", "echo", "echos", "equalizer", "fade", "flanger", "gain",
    "highpass", "hilbert", "lowpass", "norm", "overdrive", "pad", "phaser", "pitch",
    "reverb", "reverse", "sinc", "speed", "tempo", "treble", "tremolo", "trim", "vol",
}


def render_layer(index, layer, workdir):
    kind, args, effects = layer
    out = os.path.join(workdir, f"layer{index}.wav")
    if kind == "synth":
        soundlib.run(["sox", "-r", str(soundlib.RATE), "-n"] + FLOAT_WAV + [out, "synth"]
                     + with_synth_headroom(args))
    else:
        spoken = os.path.join(workdir, f"voice{index}.wav")
        soundlib.run(["espeak-ng", "-w", spoken] + args)
        # espeak-ng leaves a pause, sometimes with a faint click, before the first sound:
        # cut up to where the voice is really heard, so that it lines up with the
        # synthesised layers. The pause after it stays: bends and rooms run on into it.
        samples = soundlib.sox_to_f32(spoken, os.path.join(workdir, f"voice{index}.f32"))
        cut = os.path.join(workdir, f"cut{index}.wav")
        soundlib.write_wav16(cut, soundlib.trim_silence(samples, end_db=None, fade_out=0.0))
        # a short fade at the end keeps the shaping effects' tails from stopping dead
        shaped = os.path.join(workdir, f"shaped{index}.wav")
        soundlib.run(["sox", cut] + FLOAT_WAV + [shaped] + VOICE_HEADROOM + effects)
        soundlib.run(["sox", shaped, out, "fade", "q", "0", "-0", "0.025"])
    return out


def main():
    if len(sys.argv) != 3:
        soundlib.fail("usage: render_effect.py RECIPE OUTPUT.mp3")
    recipe, output = sys.argv[1], sys.argv[2]
    layers, mix = parse_recipe(recipe)
    with tempfile.TemporaryDirectory(prefix="brinehook-sfx-") as workdir:
        parts = [render_layer(i, layer, workdir) for i, layer in enumerate(layers)]
        mixed = os.path.join(workdir, "mix.wav")
        # room for the tails of the mix's own effects (a room, an echo), which sox would
        # otherwise cut at the end of the longest layer; the silence left over is trimmed
        mix = ["pad", "0", "0.6"] + mix
        mix = mix + ["highpass", "25"]  # no offset: it would click where the clip starts
        if len(parts) == 1:
            soundlib.run(["sox", parts[0]] + FLOAT_WAV + [mixed] + mix)
        else:
            inputs = []
            for part in parts:
                inputs += ["-v", "0.5", part]
            soundlib.run(["sox", "-m"] + inputs + FLOAT_WAV + [mixed] + mix)
        samples = soundlib.sox_to_f32(mixed, os.path.join(workdir, "mix.f32"))
        clip = soundlib.normalise(soundlib.trim_silence(samples))
        final = os.path.join(workdir, "final.wav")
        soundlib.write_wav16(final, clip)
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        soundlib.encode_mp3(final, output, 128)


if __name__ == "__main__":
    main()
