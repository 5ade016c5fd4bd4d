#!/usr/bin/env python3
"""Renders a music loop from its note data (art/sounds/music/NAME.song) into an MP3.

The score format, one statement a line ('#' starts a comment):

    tempo 330                      steps per minute (a step is the score's time unit)
    instrument NAME KIND [gain=DB] [pan=-1..1] [ring=SECONDS] [strum=SECONDS]
                                   KIND: accordion, flute, bass, pluck or drums
    NAME = TOKENS                  a named pattern
    play NAME TOKENS               appends tokens to the instrument's line
    reverb REVERBERANCE            room of the whole mix (sox reverb, 0 for none)

'#' starts a comment only at the start of a word. Tokens: NOTE/STEPS with NOTE a pitch
(C4, F#3, Bb2), a chord of pitches joined by '+', 'r' for a rest, or for the drums a hit
k (kick), s (snare), h (hat), j (jingle); an optional ':VELOCITY' (0..1) follows. '@NAME' inserts a pattern, '@NAME*N' N times.

Every line must be as long as the loop. Notes that ring past the end are wrapped round to
the start and the room is rendered over two passes, so the end joins the start seamlessly.

    render_music.py SCORE OUTPUT.mp3
"""

import array
import math
import operator
import os
import random
import re
import sys
import tempfile
from itertools import repeat

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundlib  # noqa: E402

RATE = soundlib.RATE
TABLE_SIZE = 4096
TARGET_RMS_DB = -17.0
COMMENT = re.compile(r"(^|\s)#.*")  # a sharp inside a note (C#4) is no comment
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_to_hz(name):
    letter = name[0].upper()
    if letter not in NOTE_INDEX:
        raise ValueError(name)
    rest = name[1:]
    semitone = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semitone
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ----------------------------------------------------------------------------- instruments


def harmonic_table(amplitudes):
    table = array.array("f", bytes(4 * TABLE_SIZE))
    for n, a in enumerate(amplitudes, 1):
        if a == 0.0:
            continue
        step = 2.0 * math.pi * n / TABLE_SIZE
        for i in range(TABLE_SIZE):
            table[i] += a * math.sin(step * i)
    peak = max(abs(s) for s in table)
    for i in range(TABLE_SIZE):
        table[i] /= peak
    return table


REED = harmonic_table([1.0 / n ** 0.8 * (1.0 if n % 2 else 0.7) for n in range(1, 17)])
BASS = harmonic_table([1.0, 0.55, 0.3, 0.16, 0.08])
FLUTE = harmonic_table([1.0, 0.18, 0.06, 0.02])


def oscillate(table, hz, frames, vibrato_hz=0.0, vibrato_depth=0.0, vibrato_delay=0.0):
    out = array.array("f", bytes(4 * frames))
    phase = 0.0
    inc = hz * TABLE_SIZE / RATE
    mask = TABLE_SIZE - 1
    if vibrato_depth == 0.0:
        for i in range(frames):
            out[i] = table[int(phase) & mask]
            phase += inc
        return out
    w = 2.0 * math.pi * vibrato_hz / RATE
    delay = int(vibrato_delay * RATE)
    for i in range(frames):
        out[i] = table[int(phase) & mask]
        depth = vibrato_depth if i > delay else vibrato_depth * i / max(1, delay)
        phase += inc * (1.0 + depth * math.sin(w * i))
    return out


def envelope(frames, attack, release_at, release, decay_tau=None, sustain=1.0):
    """Attack ramp, optional exponential decay towards the sustain level, and a
    release ramp starting at release_at (in frames)."""
    env = array.array("f", bytes(4 * frames))
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    k = math.exp(-1.0 / (decay_tau * RATE)) if decay_tau else 1.0
    level = 1.0
    for i in range(frames):
        if i < a:
            v = i / a
        else:
            v = level
            level = sustain + (level - sustain) * k
        if i >= release_at:
            v *= max(0.0, 1.0 - (i - release_at) / r)
        env[i] = v
    return env


def accordion(hz, seconds, velocity, rng):
    release = 0.09
    frames = int((seconds + release) * RATE)
    a = oscillate(REED, hz * 1.0023, frames)
    b = oscillate(REED, hz / 1.0023, frames)
    env = envelope(frames, 0.025, int(seconds * RATE), release, decay_tau=0.5, sustain=0.8)
    bellows = 2.0 * math.pi * 4.5 / RATE
    return array.array(
        "f",
        ((a[i] + b[i]) * 0.5 * env[i] * velocity * (1.0 + 0.06 * math.sin(bellows * i))
         for i in range(frames)))


def flute(hz, seconds, velocity, rng):
    release = 0.12
    frames = int((seconds + release) * RATE)
    tone = oscillate(FLUTE, hz, frames, 5.2, 0.006, 0.18)
    env = envelope(frames, 0.06, int(seconds * RATE), release, decay_tau=0.8, sustain=0.85)
    breath, state = array.array("f", bytes(4 * frames)), 0.0
    for i in range(frames):
        state += 0.2 * (rng.uniform(-1.0, 1.0) - state)
        breath[i] = state
    return array.array(
        "f", ((tone[i] + 0.06 * breath[i]) * env[i] * velocity for i in range(frames)))


def bass(hz, seconds, velocity, rng):
    release = 0.06
    frames = int((seconds + release) * RATE)
    tone = oscillate(BASS, hz, frames)
    env = envelope(frames, 0.004, int(seconds * RATE), release, decay_tau=0.35, sustain=0.35)
    return array.array("f", (tone[i] * env[i] * velocity for i in range(frames)))


def pluck(hz, seconds, velocity, rng):
    """Karplus-Strong string: a burst of soft noise circulating in a delay line that
    loses its highs on every pass. Muted with a short release at the note's end."""
    period = max(2, int(round(RATE / hz)))
    release = 0.08
    frames = int((seconds + release) * RATE)
    line = [0.0] * period
    previous = 0.0
    for i in range(period):
        previous = 0.5 * previous + 0.5 * rng.uniform(-1.0, 1.0)
        line[i] = previous
    out = array.array("f", bytes(4 * frames))
    mute_at = int(seconds * RATE)
    r = int(release * RATE)
    damping = 0.4985
    last = 0.0
    for i in range(frames):
        j = i % period
        current = line[j]
        line[j] = damping * (current + last)
        last = current
        gain = 1.0 if i < mute_at else max(0.0, 1.0 - (i - mute_at) / r)
        out[i] = current * gain * velocity
    return out


def drum(hit, rng):
    if hit == "k":
        frames = int(0.35 * RATE)
        out, phase = array.array("f", bytes(4 * frames)), 0.0
        for i in range(frames):
            t = i / RATE
            hz = 48.0 + 70.0 * math.exp(-t / 0.04)
            phase += 2.0 * math.pi * hz / RATE
            out[i] = math.sin(phase) * math.exp(-t / 0.12)
        return out
    if hit == "s":
        frames = int(0.22 * RATE)
        out, last = array.array("f", bytes(4 * frames)), 0.0
        for i in range(frames):
            t = i / RATE
            noise = rng.uniform(-1.0, 1.0)
            bright, last = noise - 0.6 * last, noise
            out[i] = 0.55 * bright * math.exp(-t / 0.05) + 0.5 * math.sin(
                2.0 * math.pi * 185.0 * t) * math.exp(-t / 0.04)
        return out
    if hit in "hj":
        frames = int((0.07 if hit == "h" else 0.2) * RATE)
        out, last = array.array("f", bytes(4 * frames)), 0.0
        for i in range(frames):
            t = i / RATE
            noise = rng.uniform(-1.0, 1.0)
            bright, last = noise - last, noise
            if hit == "h":
                level = math.exp(-t / 0.015)
            else:
                level = sum(math.exp(-(t - d) / 0.018) for d in (0.0, 0.03, 0.07) if t >= d)
            out[i] = 0.35 * bright * level
        return out
    raise ValueError(hit)


INSTRUMENTS = {"accordion": accordion, "flute": flute, "bass": bass, "pluck": pluck}


# ----------------------------------------------------------------------------- score


class Track:
    def __init__(self, name, kind, options):
        if kind != "drums" and kind not in INSTRUMENTS:
            raise ValueError(f"unknown instrument kind '{kind}'")
        self.name, self.kind = name, kind
        self.gain = soundlib.db_to_gain(float(options.get("gain", 0.0)))
        self.pan = float(options.get("pan", 0.0))
        self.ring = float(options.get("ring", 0.0))
        self.strum = float(options.get("strum", 0.0))
        self.events = []  # (start step, steps, [pitches or hits], velocity)
        self.length = 0.0


def expand(tokens, patterns, depth=0):
    if depth > 16:
        raise ValueError("patterns nest too deeply")
    out = []
    for token in tokens:
        if token.startswith("@"):
            name, _, count = token[1:].partition("*")
            if name not in patterns:
                raise ValueError(f"unknown pattern '{name}'")
            for _ in range(int(count or 1)):
                out += expand(patterns[name], patterns, depth + 1)
        else:
            out.append(token)
    return out


def parse_score(path):
    tempo, room = None, 0.0
    tracks, patterns = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = COMMENT.sub("", line).split()
            if not words:
                continue
            try:
                if words[0] == "tempo":
                    tempo = float(words[1])
                elif words[0] == "reverb":
                    room = float(words[1])
                elif words[0] == "instrument":
                    options = dict(w.split("=", 1) for w in words[3:])
                    tracks[words[1]] = Track(words[1], words[2], options)
                elif len(words) > 1 and words[1] == "=":
                    patterns[words[0]] = words[2:]
                elif words[0] == "play":
                    track = tracks[words[1]]
                    for token in expand(words[2:], patterns):
                        note, _, steps = token.partition("/")
                        steps, _, velocity = steps.partition(":")
                        steps = float(steps)
                        if note != "r":
                            track.events.append(
                                (track.length, steps, note.split("+"), float(velocity or 0.8)))
                        track.length += steps
                else:
                    raise ValueError(f"unknown statement '{words[0]}'")
            except (ValueError, KeyError, IndexError) as problem:
                soundlib.fail(f"{path}:{number}: {problem}")
    if not tempo or not tracks:
        soundlib.fail(f"{path}: a score needs a tempo and at least one instrument")
    lengths = {t.length for t in tracks.values()}
    if len(lengths) != 1:
        soundlib.fail(f"{path}: the lines differ in length: "
                      + ", ".join(f"{t.name} {t.length:g}" for t in tracks.values()))
    return tempo, room, tracks, lengths.pop()


# ----------------------------------------------------------------------------- rendering


def add_into(target, start, clip):
    end = min(len(target), start + len(clip))
    if end <= start:
        return
    target[start:end] = array.array("f", map(operator.add, target[start:end], clip[: end - start]))


def render_track(track, seconds_per_step, frames, rng):
    out = array.array("f", bytes(4 * frames))
    cache = {}
    for start, steps, notes, velocity in track.events:
        at = int(round(start * seconds_per_step * RATE))
        for index, note in enumerate(notes):
            seconds = max(steps * seconds_per_step, track.ring)
            key = (note, round(seconds, 4), velocity)
            if key not in cache:
                if track.kind == "drums":
                    clip = drum(note, rng)
                    clip = array.array("f", map(operator.mul, clip, repeat(velocity)))
                else:
                    clip = INSTRUMENTS[track.kind](pitch_to_hz(note), seconds, velocity, rng)
                cache[key] = array.array("f", map(operator.mul, clip, repeat(track.gain)))
            add_into(out, at + int(index * track.strum * RATE), cache[key])
    return out


def main():
    if len(sys.argv) != 3:
        soundlib.fail("usage: render_music.py SCORE OUTPUT.mp3")
    score, output = sys.argv[1], sys.argv[2]
    tempo, room, tracks, steps = parse_score(score)
    seconds_per_step = 60.0 / tempo
    loop = int(round(steps * seconds_per_step * RATE))
    frames = loop + 4 * RATE  # room for the notes that ring past the end
    rng = random.Random(os.path.basename(score))  # the same score always gives the same file
    left = array.array("f", bytes(4 * loop))
    right = array.array("f", bytes(4 * loop))
    for track in tracks.values():
        mono = render_track(track, seconds_per_step, frames, rng)
        # wrap the tail round to the start: the loop's end flows into its beginning
        for offset in range(loop, frames, loop):
            add_into(mono, 0, mono[offset : min(frames, offset + loop)])
        mono = mono[:loop]
        angle = (track.pan + 1.0) * math.pi / 4.0
        add_into(left, 0, array.array("f", map(operator.mul, mono, repeat(math.cos(angle)))))
        add_into(right, 0, array.array("f", map(operator.mul, mono, repeat(math.sin(angle)))))
    stereo = array.array("f", bytes(8 * loop))
    stereo[0::2], stereo[1::2] = left, right
    # sox clips floats at full scale: leave the room plenty of headroom
    headroom = 0.25 / max(max(map(abs, stereo)), 1e-9)
    stereo = array.array("f", map(operator.mul, stereo, repeat(headroom)))
    with tempfile.TemporaryDirectory(prefix="brinehook-music-") as workdir:
        twice = os.path.join(workdir, "twice.f32")
        with open(twice, "wb") as f:
            (stereo + stereo).tofile(f)
        roomed = os.path.join(workdir, "roomed.f32")
        raw = ["-t", "f32", "-r", str(RATE), "-c", "2"]
        effects = ["highpass", "25"]  # drops the offset that the plucked strings leave
        if room > 0:
            effects += ["reverb", str(room), "50", "70", "100", "10"]
        soundlib.run(["sox"] + raw + [twice] + raw + [roomed] + effects)
        # the second pass carries the room's tail of the first: it is the steady loop
        mixed = soundlib.read_f32(roomed)[2 * loop : 4 * loop]
        peak = max(map(abs, mixed))
        rms = math.sqrt(sum(map(operator.mul, mixed, mixed)) / len(mixed))
        gain = min(soundlib.db_to_gain(TARGET_RMS_DB) / rms,
                   soundlib.db_to_gain(soundlib.CEILING_DB) / peak)
        final_raw = os.path.join(workdir, "final.f32")
        with open(final_raw, "wb") as f:
            mixed.tofile(f)
        final = os.path.join(workdir, "final.wav")
        soundlib.run(["sox"] + raw + [final_raw, "-b", "16", "-D", final, "vol", f"{gain:.6f}"])
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        soundlib.encode_mp3(final, output, 160)


if __name__ == "__main__":
    main()
