#!/usr/bin/env python3
"""Figures of what the game sent to the sound card, as SDL's disk audio driver wrote it
(SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=RAW): raw interleaved stereo at 44.1 kHz, 16-bit or
32-bit float. Float output is brought to 16 bits as SDL does for a 16-bit card; the 16-bit
samples are counted at full scale, per second as well, and sox's flat factor is read from them.

    mix_report.py RAW s16|f32 [WAV]     (WAV: where to keep the 16-bit output; default beside RAW)
"""

import array
import math
import os
import subprocess
import sys
import wave

RATE = 44100
CHANNELS = 2


def to_s16(raw, kind):
    if kind == "s16":
        samples = array.array("h")
        samples.frombytes(raw[: len(raw) // 2 * 2])
        return samples
    floats = array.array("f")
    floats.frombytes(raw[: len(raw) // 4 * 4])
    # SDL's float to 16-bit conversion: clamped at full scale, scaled by 32767, truncated.
    return array.array("h", (32767 if f >= 1.0 else -32768 if f <= -1.0 else int(f * 32767.0)
                             for f in floats))


def db(value):
    return 20.0 * math.log10(max(value, 1e-9))


def levels(samples):
    peak = max((abs(s) for s in samples), default=0) / 32768.0
    rms = math.sqrt(sum(s * s for s in samples) / max(1, len(samples))) / 32768.0
    return peak, rms


def flat_factor(wav_path):
    stats = subprocess.run(["sox", wav_path, "-n", "stats"], capture_output=True, text=True).stderr
    for line in stats.splitlines():
        if line.startswith("Flat factor"):
            return float(line.split()[-1])
    return float("nan")


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("s16", "f32"):
        print(__doc__, file=sys.stderr)
        return 2
    raw_path, kind = sys.argv[1], sys.argv[2]
    wav_path = sys.argv[3] if len(sys.argv) > 3 else os.path.splitext(raw_path)[0] + ".wav"
    with open(raw_path, "rb") as f:
        samples = to_s16(f.read(), kind)
    with wave.open(wav_path, "wb") as w:
        w.setnchannels(CHANNELS)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())

    per_second = RATE * CHANNELS
    seconds = []
    for start in range(0, len(samples), per_second):
        second = samples[start:start + per_second]
        full = sum(1 for s in second if s >= 32767 or s <= -32767)
        peak, rms = levels(second)
        seconds.append((full, peak, rms))
    total_full = sum(full for full, _, _ in seconds)
    peak, rms = levels(samples)
    busiest = max(range(len(seconds)), key=lambda i: seconds[i][2]) if seconds else 0
    print(f"length {len(samples) / per_second:.1f} s")
    print(f"samples at full scale {total_full}, in {sum(1 for s in seconds if s[0])} seconds, "
          f"at most {max((s[0] for s in seconds), default=0)} in one second")
    print(f"flat factor {flat_factor(wav_path):.2f}")
    print(f"whole run: peak {db(peak):.2f} dBFS, RMS {db(rms):.2f} dBFS")
    if seconds:
        full, peak, rms = seconds[busiest]
        print(f"busiest second ({busiest}): peak {db(peak):.2f} dBFS, RMS {db(rms):.2f} dBFS, "
              f"{full} at full scale")
    return 0


if __name__ == "__main__":
    sys.exit(main())
