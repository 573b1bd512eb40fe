#!/usr/bin/env python3
"""Starts with the longest lists the settings file takes.

Runs the program under its own Xvfb with the swap counter preloaded (as
bench/pictures/pictures.py does) and measures, for each case, the time from
the program's start to its first frame, the peak resident memory, how long
the music dialog takes to open from the menu (until it is shown and the tank
has drawn a frame after it), and, in a second start, how long a SIGTERM sent
halfway to the first start's first frame takes to end the program:

  empty     no settings file
  music     10,000 music rows, each path 4,095 bytes (the longest the file
            keeps) and named by no file; the own-music switch on, so the
            first row is tried and shows that it cannot be played
  pictures  ten background pictures, each path 4,095 bytes (a small JPEG
            deep in folders), own pictures on

    bench/lists/lists.py --program build/pelagora \\
        --preload build/bench/libpelagora_swapcount.so \\
        --compare before=/path/to/older/build/pelagora --runs 3

Measured on 8 cores loaded about 45 by other builds, one run each, against
the build before the settings file was kept as its bytes with the lines as
views into them (the rows moved, not copied, into the playlist; the file
written from its pieces):

  case   build   first frame  peak MB  music dialog  SIGTERM in start
  empty  before      7.7 s      231       0.58 s         1.01 s
  empty  after       7.9 s      231       0.30 s         0.59 s
  music  before     16.6 s      312       0.62 s         1.33 s
  music  after      10.1 s      310       0.61 s         0.51 s

On that machine one pass over the 41 MB file cost 0.2 to 0.4 s of CPU.
On the same 8 cores otherwise quiet, two runs each (CPU: the program's user
and system time to its first frame, all threads):

  case   build   first frame  CPU to it  peak MB  music dialog  SIGTERM in start
  empty  before      1.35 s     1.51 s      232      0.06 s         0.09 s
  empty  after       1.45 s     1.52 s      230      0.08 s         0.19 s
  music  before      1.95 s     2.19 s      314      0.10 s         0.89 s
  music  after       1.61 s     1.82 s      310      0.09 s         0.06 s

With the longest list the start is 0.16 s behind an empty profile.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "framerate"))
from framerate import XServer  # noqa: E402
from pictures import Program, print_summary, record, status_kb, wait_for, xdotool  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
LONGEST = 4095
MUSIC_ROWS = 10000


def long_path(head, tail):
    """head + folders of 200 characters + tail, LONGEST bytes in all."""
    path = head
    while len(path) + len(tail) + 201 < LONGEST:
        path += "/" + "d" * 200
    path += "/" + "e" * (LONGEST - len(path) - len(tail) - 1)
    return path + tail


def music_ini():
    lines = ["[Custom Settings]", "RandomMusic=0", "CycMusic=1", "RepeatMusic=0", "OwnMusic=1",
             f"MusicSum={MUSIC_ROWS}"]
    for i in range(MUSIC_ROWS):
        lines.append(f"MusicList{i}=" + long_path(f"/nonexistent/pelagora-music/{i:05d}", f"/track{i:05d}.mp3"))
    return "\n".join(lines) + "\n"


def pictures_ini(folder):
    small = os.path.join(folder, "small.jpg")
    subprocess.run(["convert", "-size", "64x64", "xc:teal", small], check=True)
    deep = os.path.dirname(long_path(os.path.join(folder, "deep"), "/p0.jpg"))
    os.makedirs(deep, exist_ok=True)
    paths = []
    for i in range(10):
        p = os.path.join(deep, f"p{i}.jpg")
        shutil.copy(small, p)
        assert len(p) == LONGEST, len(p)
        paths.append(p)
    lines = ["[Custom Images]", "RandomImage=0", "CycImage=1", "RepeatImage=0", "OwnImage=1", "ImageTime=5",
             "ImageSum=10"] + [f"ImageList{i}={p}" for i, p in enumerate(paths)]
    return "\n".join(lines) + "\n"


def cpu_seconds(pid):
    """The process's CPU time so far, user and system: less moved by a busy machine than the wall clock."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return None


def open_music_dialog(p, d):
    """Seconds from choosing "Music..." in the menu until the dialog shows and the tank drew after it."""
    xdotool(d, "mousemove", "400", "400")
    xdotool(d, "keydown", "ctrl", "click", "3", "keyup", "ctrl")
    time.sleep(0.5)
    for _ in range(5):
        xdotool(d, "key", "Down")
    t = time.monotonic()
    xdotool(d, "key", "Return")
    if not wait_for(lambda: bool(xdotool(d, "search", "--onlyvisible", "--name", "Music Settings")), 300, 0.02):
        return None
    shown = p.frames()
    wait_for(lambda: p.frames() > shown + 1, 300, 0.005)
    return time.monotonic() - t


def run_start(command, preload, ini):
    server = XServer(WIDTH, HEIGHT)
    try:
        p = Program(command, preload, server.display, None, None, ini)
        wait_for(lambda: p.frames() > 0 or p.proc.poll() is not None, 900)
        first = time.monotonic() - p.started
        cpu = cpu_seconds(p.proc.pid)
        wait_for(lambda: p.frames() > 20, 300)
        dialog = open_music_dialog(p, server.display)
        peak = status_kb(p.proc.pid, "VmHWM")
        p.stop()
        # A second start, ended while it starts.
        p = Program(command, preload, server.display, None, None, ini)
        time.sleep(first / 2)
        early = p.frames() > 0
        stop = p.stop()
        return {"first frame s": first, "CPU to it s": cpu, "peak MB": peak / 1024, "music dialog s": dialog,
                "SIGTERM in start s": stop, "drawn before it": int(early)}
    finally:
        server.stop()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--preload", required=True)
    ap.add_argument("--compare", action="append", default=[], help="NAME=PROGRAM")
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--cases", default="empty,music,pictures")
    args = ap.parse_args()
    programs = [("this", os.path.abspath(args.program))]
    for c in args.compare:
        name, _, path = c.partition("=")
        programs.append((name, os.path.abspath(path)))
    folder = tempfile.mkdtemp(prefix="pelagora-list-files-")
    try:
        inis = {"empty": None, "music": music_ini(), "pictures": pictures_ini(folder)}
        results = {}
        for case in args.cases.split(","):
            for _ in range(args.runs):
                for name, command in programs:
                    r = run_start(command, os.path.abspath(args.preload), inis[case])
                    record(results, case, name, r)
        print_summary(results, 9)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
