#!/usr/bin/env python3
"""Prints the figures of generated sounds for review: duration, peak, RMS and the
loudest 50 ms window (the level the renderer aims at), one line per file.

    sound_report.py FILE.mp3...
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundlib  # noqa: E402


def figures(path):
    with tempfile.TemporaryDirectory() as workdir:
        raw = os.path.join(workdir, "clip.f32")
        channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True,
                                      text=True).stdout.strip() or 1)
        samples = soundlib.sox_to_f32(path, raw, channels)
    frames = len(samples) // channels
    peak = max(abs(s) for s in samples)
    rms = (sum(s * s for s in samples) / len(samples)) ** 0.5
    window = soundlib.loudest_window_rms(samples, channels)
    return frames / soundlib.RATE, peak, rms, window


def main():
    print(f"{'file':28} {'seconds':>8} {'peak dB':>8} {'rms dB':>8} {'win dB':>8}")
    for path in sys.argv[1:]:
        seconds, peak, rms, window = figures(path)
        print(f"{os.path.basename(path):28} {seconds:8.3f} {soundlib.gain_to_db(peak):8.2f} "
              f"{soundlib.gain_to_db(rms):8.2f} {soundlib.gain_to_db(window):8.2f}")


if __name__ == "__main__":
    main()
