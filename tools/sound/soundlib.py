"""Shared helpers of the sound renderers: running sox and lame, reading and writing
float sample buffers, and bringing every clip to the one loudness the game uses."""

import array
import math
import os
import subprocess
import sys
import wave

RATE = 44100
# Loudness of every effect: the loudest 50 ms window sits at this RMS level, and no
# sample goes above the ceiling (a look-ahead limiter takes care of sharp transients).
TARGET_WINDOW_RMS_DB = -11.0
CEILING_DB = -1.5
MP3_CEILING_DB = -0.5  # what the decoded file may reach after coding noise
WINDOW_SECONDS = 0.05


def fail(message):
    print(f"sound: {message}", file=sys.stderr)
    sys.exit(1)


def run(command):
    if command[0] == "sox":
        # repeatable: noise and dither are seeded the same way on every build
        command = ["sox", "-R"] + command[1:]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        fail(f"{command[0]} failed ({' '.join(command)}):\n{result.stderr.strip()}")
    # an effect that clips inside sox wraps round and clicks: the recipe needs headroom
    if command[0] == "sox" and "clipped" in result.stderr:
        fail(f"sox clipped ({' '.join(command)}):\n{result.stderr.strip()}")
    return result


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(gain):
    return 20.0 * math.log10(max(gain, 1e-12))


def read_f32(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def sox_to_f32(input_path, raw_path, channels=1):
    run(["sox", input_path, "-t", "f32", "-r", str(RATE), "-c", str(channels), raw_path])
    return read_f32(raw_path)


def write_wav16(path, samples, channels=1):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767.0)) for s in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def decoded_peak(mp3_path):
    stat = run(["sox", "-t", "mp3", mp3_path, "-n", "stat"]).stderr
    for line in stat.splitlines():
        if line.startswith("Maximum amplitude"):
            top = float(line.split(":")[1])
        elif line.startswith("Minimum amplitude"):
            bottom = float(line.split(":")[1])
    return max(top, -bottom)


def encode_mp3(wav_path, mp3_path, bitrate):
    """lame writes the Info tag with the encoder delay and padding, so that gapless
    decoders (mpg123, used by the game's mixer) give back exactly our samples. Coding
    noise can push bright sounds over full scale: such a clip is encoded again, quieter."""
    tmp = mp3_path + ".part"
    scale = 1.0
    for _ in range(4):
        run(["lame", "--quiet", "-q", "2", "-b", str(bitrate), "--resample", "44.1",
             "--scale", f"{scale:.4f}", wav_path, tmp])
        peak = decoded_peak(tmp)
        if peak <= db_to_gain(MP3_CEILING_DB):
            break
        scale *= db_to_gain(MP3_CEILING_DB - 0.2) / peak
    os.replace(tmp, mp3_path)


def loudest_window_rms(samples, channels=1):
    window = max(1, int(WINDOW_SECONDS * RATE) * channels)
    squares = [s * s for s in samples]
    best = 0.0
    acc = sum(squares[:window])
    best = acc
    for i in range(window, len(squares), channels):
        acc += squares[i] - squares[i - window]
        if acc > best:
            best = acc
    return math.sqrt(max(best, 0.0) / window)


def limit(samples, ceiling, channels=1):
    """Look-ahead peak limiter: the gain drops before a peak arrives and recovers
    over about 60 ms, so transients are tamed without audible clipping."""
    n = len(samples) // channels
    frame_peak = [
        max(abs(samples[i * channels + c]) for c in range(channels)) for i in range(n)
    ]
    needed = [min(1.0, ceiling / p) if p > 0 else 1.0 for p in frame_peak]
    lookahead = int(0.002 * RATE)
    # The gain at each frame is the smallest gain needed within the look-ahead.
    gain = needed[:]
    for i in range(n - 2, -1, -1):
        # a running minimum over the next `lookahead` frames, approximated by a
        # linear ramp down towards the coming minimum
        ahead = gain[i + 1] + (1.0 - gain[i + 1]) / lookahead
        if ahead < gain[i]:
            gain[i] = ahead
    release = math.exp(-1.0 / (0.06 * RATE))
    current = 1.0
    out = array.array("f", samples)
    for i in range(n):
        g = gain[i]
        if g < current:
            current = g
        else:
            current = g + (current - g) * release
        for c in range(channels):
            out[i * channels + c] = samples[i * channels + c] * current
    # anything the smoothed gain still lets through is clipped softly
    for i, s in enumerate(out):
        if abs(s) > ceiling:
            out[i] = math.copysign(ceiling, s)
    return out


def normalise(samples, channels=1):
    level = loudest_window_rms(samples, channels)
    if level <= 0.0:
        fail("the clip is silent")
    gain = db_to_gain(TARGET_WINDOW_RMS_DB) / level
    scaled = array.array("f", (s * gain for s in samples))
    return limit(scaled, db_to_gain(CEILING_DB), channels)


def trim_silence(samples, start_db=-12.0, lead=0.008, end_db=-50.0, fade_in=0.002,
                 fade_out=0.01):
    """Cuts what comes before the sound is clearly heard, so that it plays the moment the
    game asks for it, and the silence after its tail, with tiny fades so that the cut
    ends do not click. The sound is clearly heard from the first 5 ms stretch within
    start_db of the loudest one; `lead` seconds before it are kept for the attack, and a
    faint breath or click further ahead is dropped."""
    peak = max((abs(s) for s in samples), default=0.0)
    if peak <= 0.0:
        fail("the clip is silent")
    window = int(0.005 * RATE)
    levels = [
        math.sqrt(sum(s * s for s in samples[i : i + window]) / window)
        for i in range(0, max(1, len(samples) - window + 1), window)
    ]
    loud = max(levels) * db_to_gain(start_db)
    heard = window * next(i for i, level in enumerate(levels) if level >= loud)
    first = max(0, heard - int(lead * RATE))
    last = len(samples)
    if end_db is not None:
        end = peak * db_to_gain(end_db)
        last -= next(i for i, s in enumerate(reversed(samples)) if abs(s) > end)
    clip = array.array("f", samples[first:last])
    fin = min(len(clip), int(fade_in * RATE))
    for i in range(fin):
        clip[i] *= i / fin
    fout = min(len(clip), int(fade_out * RATE))
    for i in range(fout):
        clip[len(clip) - 1 - i] *= i / fout
    return clip
