#!/usr/bin/env python3
"""Listens to what the sound server plays, to find where the game's sound broke up.

    listen.py record OUT   records the default sink's monitor until stopped (Ctrl-C): OUT.raw, 32-bit float stereo at
                           44.1 kHz, and OUT.times, the monotonic time at which each piece arrived
    listen.py gaps OUT     lists each stretch of 1 ms to 100 ms of digital silence with sound on both sides, which is
                           what a card that was not fed in time plays; longer ones are the game's own pauses

Play the game meanwhile, on a machine made busy on purpose: `timeout 600 sh -c 'while :; do :; done' &`, once for
each core to be taken. A server without a sound card can be given a null sink: `pactl load-module module-null-sink`.
It needs NumPy and the sound server's own tools, pactl and parec (Debian: python3-numpy, pulseaudio-utils).
The times relate the recording to the monotonic clock, so that what was heard can be set against what the game did
when: a line through the earliest arrival of each second, as the sink's rate is not quite the clock's.
"""
import signal
import subprocess
import sys
import time

import numpy

RATE = 44100
SHORTEST_GAP = RATE // 1000
LONGEST_GAP = RATE // 10
# Sound on both sides: above this level over 50 ms.
AROUND = RATE // 20
LEVEL = 1e-3


def record(out):
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    monitor = subprocess.run(["pactl", "get-default-sink"], capture_output=True, text=True, check=True).stdout.strip()
    server = subprocess.Popen(["parec", f"--device={monitor}.monitor", "--format=float32le", f"--rate={RATE}",
                               "--channels=2", "--latency-msec=2", "--raw"], stdout=subprocess.PIPE, bufsize=0)
    frames = 0
    with open(out + ".raw", "wb") as raw, open(out + ".times", "w") as times:
        try:
            while chunk := server.stdout.read(8192):
                arrived = time.monotonic()
                raw.write(chunk)
                frames += len(chunk) // 8
                times.write(f"{frames} {arrived:.6f}\n")
        except KeyboardInterrupt:
            pass
        finally:
            server.terminate()


def clock_of(out):
    """The monotonic time at which each frame of the recording was played, as a function."""
    times = numpy.loadtxt(out + ".times", ndmin=2)
    lag = times[:, 1] - times[:, 0] / RATE
    second = (times[:, 0] // RATE).astype(int)
    earliest = numpy.array([numpy.flatnonzero(second == s)[numpy.argmin(lag[second == s])] for s in numpy.unique(second)])
    slope, offset = numpy.polyfit(times[earliest, 0], lag[earliest], 1)
    return lambda frame: offset + frame * (1 / RATE + slope)


def gaps(out):
    stereo = numpy.fromfile(out + ".raw", dtype=numpy.float32)
    stereo = stereo[: len(stereo) // 2 * 2].reshape(-1, 2)
    mono = stereo.mean(axis=1)
    silent = numpy.all(stereo == 0, axis=1).astype(numpy.int8)
    edges = numpy.flatnonzero(numpy.diff(numpy.concatenate(([0], silent, [0]))))
    clock = clock_of(out)

    def loud(part):
        return len(part) > 0 and numpy.sqrt(numpy.mean(part.astype(numpy.float64) ** 2)) > LEVEL

    found = 0
    for start, end in zip(edges[0::2], edges[1::2]):
        if SHORTEST_GAP <= end - start <= LONGEST_GAP and loud(mono[max(0, start - AROUND):start]) and loud(mono[end:end + AROUND]):
            found += 1
            print(f"gap at {start / RATE:9.3f} s of the recording (monotonic {clock(start):.3f}), "
                  f"{(end - start) / RATE * 1000:.1f} ms")
    print(f"{found} gaps in {len(mono) / RATE:.1f} s")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("record", "gaps"):
        sys.exit(__doc__)
    {"record": record, "gaps": gaps}[sys.argv[1]](sys.argv[2])
