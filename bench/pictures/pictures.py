#!/usr/bin/env python3
"""The user's background pictures and the frames around them.

Runs the program under its own Xvfb with the swap counter preloaded and
measures, for each case, when frames come and how much memory the process
needs at its peak:

  add-large   a 6000 x 4000 JPEG added through the background dialog while
              the tank runs (the dialog driven with xdotool)
  add-liar    the same with a 656-byte JPEG whose header says 8193 x 8191
  start-large a start with ten 6000 x 4000 JPEGs listed, own pictures on
  start-liar  a start with ten of the 656-byte JPEGs listed

For an add: the longest pause between two frames in the seconds after the
chooser closed ("next frame"), the frames shown in those seconds, and the
growth of the peak resident memory from just before the add. For a start:
the time from the program's start to its first frame, the frames shown in
the first seconds, the peak resident memory, and how long a SIGTERM then
takes to end it. With --compare the second program runs the same cases,
interleaved:

    bench/pictures/pictures.py --program build/pelagora \\
        --preload build/bench/libpelagora_swapcount.so \\
        --compare before=/path/to/older/build/pelagora --runs 3
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "framerate"))
from framerate import XServer, read_count  # noqa: E402

WIDTH, HEIGHT = 1920, 1080


def make_fixtures(folder):
    large = os.path.join(folder, "large.jpg")
    subprocess.run(["convert", "-size", "6000x4000", "gradient:navy-orange", "-attenuate", "0.4",
                    "+noise", "Gaussian", "-quality", "90", large], check=True)
    small = os.path.join(folder, "small.jpg")
    subprocess.run(["convert", "-size", "8x8", "xc:teal", small], check=True)
    data = bytearray(open(small, "rb").read())
    i = 2
    while i + 4 <= len(data):
        marker, length = data[i + 1], data[i + 2] << 8 | data[i + 3]
        if marker in (0xC0, 0xC1, 0xC2):
            data[i + 5:i + 7] = (8191).to_bytes(2, "big")
            data[i + 7:i + 9] = (8193).to_bytes(2, "big")
            break
        i += 2 + length
    pad = 656 - len(data)
    if pad >= 4:  # a comment segment brings it to the size the report gave
        data = data[:2] + b"\xff\xfe" + (pad - 2).to_bytes(2, "big") + b"x" * (pad - 4) + data[2:]
    liar = os.path.join(folder, "liar.jpg")
    with open(liar, "wb") as f:
        f.write(data)
    return {"large": large, "liar": liar}


def status_kb(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, timeout=20).stdout.strip()


def wait_for(condition, seconds, step=0.01):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(step)
    return condition()


class Program:
    def __init__(self, command, preload, display, pictures, listed, ini=None):
        self.home = tempfile.mkdtemp(prefix="pelagora-pictures-")
        for sub in ("cache/pelagora", "config", "run"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        if ini is not None:  # a settings file of the caller's
            with open(os.path.join(self.home, "cache/pelagora/Pelagora.ini"), "w") as f:
                f.write(ini)
        elif listed:
            lines = ["[Custom Images]", "RandomImage=0", "CycImage=1", "RepeatImage=0", "OwnImage=1",
                     "ImageTime=5", f"ImageSum={len(listed)}"]
            lines += [f"ImageList{i}={p}" for i, p in enumerate(listed)]
            with open(os.path.join(self.home, "cache/pelagora/Pelagora.ini"), "w") as f:
                f.write("\n".join(lines) + "\n")
        self.counter = os.path.join(self.home, "swaps")
        env = dict(os.environ)
        env.update({"DISPLAY": display, "LD_PRELOAD": preload, "PELAGORA_SWAP_COUNT_FILE": self.counter,
                    "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
                    "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
                    "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
                    "SDL_AUDIODRIVER": "dummy", "MESA_SHADER_CACHE_DISABLE": "true", "NO_AT_BRIDGE": "1"})
        env.pop("WAYLAND_DISPLAY", None)
        self.started = time.monotonic()
        self.proc = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def frames(self):
        return read_count(self.counter)

    def watch(self, seconds):
        """Frame times over the seconds: (longest pause, frames, first frame time)."""
        start = time.monotonic()
        last_count, last_time, longest, first = self.frames(), start, 0.0, None
        frames = 0
        while time.monotonic() - start < seconds and self.proc.poll() is None:
            time.sleep(0.002)
            count = self.frames()
            now = time.monotonic()
            if count != last_count:
                if first is None:
                    first = now
                frames += count - last_count
                longest = max(longest, now - last_time)
                last_count, last_time = count, now
        longest = max(longest, time.monotonic() - last_time)
        return longest, frames, first

    def listed(self):
        """The pictures the settings file lists now."""
        try:
            with open(os.path.join(self.home, "cache/pelagora/Pelagora.ini"), errors="replace") as f:
                for line in f:
                    if line.startswith("ImageSum="):
                        return int(line.split("=", 1)[1] or 0)
        except (OSError, ValueError):
            pass
        return 0

    def stop(self):
        """Seconds that SIGTERM takes to end the program; None when it had to be killed."""
        if self.proc.poll() is not None:
            return 0.0
        t = time.monotonic()
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(60)
            took = time.monotonic() - t
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            took = None
        shutil.rmtree(self.home, ignore_errors=True)
        return took


def run_start(command, preload, picture, watch_seconds):
    server = XServer(WIDTH, HEIGHT)
    try:
        p = Program(command, preload, server.display, None, [picture] * 10)
        wait_for(lambda: p.frames() > 0 or p.proc.poll() is not None, 600)
        first = time.monotonic() - p.started
        _, frames, _ = p.watch(watch_seconds)
        peak = status_kb(p.proc.pid, "VmHWM")
        stop = p.stop()
        return {"first frame s": first, f"frames in {watch_seconds}s": frames, "peak MB": peak / 1024,
                "SIGTERM s": stop}
    finally:
        server.stop()


def run_add(command, preload, picture, watch_seconds):
    server = XServer(WIDTH, HEIGHT)
    d = server.display
    try:
        p = Program(command, preload, d, None, [])
        wait_for(lambda: p.frames() > 50, 120)
        # The command menu (Ctrl with a right click), its item "Background Pictures...".
        xdotool(d, "mousemove", "400", "400")
        xdotool(d, "keydown", "ctrl", "click", "3", "keyup", "ctrl")
        time.sleep(0.5)
        for _ in range(4):
            xdotool(d, "key", "Down")
        xdotool(d, "key", "Return")
        dialog = ""
        wait_for(lambda: bool(xdotool(d, "search", "--onlyvisible", "--name", "Background Settings")), 20, 0.1)
        dialog = xdotool(d, "search", "--onlyvisible", "--name", "Background Settings").split("\n")[0]
        geometry = xdotool(d, "getwindowgeometry", "--shell", dialog)
        g = dict(line.split("=") for line in geometry.split("\n") if "=" in line)
        # "Add Image": 7, 117, 55 x 11 dialog units, two pixels each, below the painted caption.
        x, y = int(g["X"]) + 4 + (7 + 27) * 2, int(g["Y"]) + 30 + (117 + 5) * 2
        xdotool(d, "mousemove", str(x), str(y), "click", "1")
        wait_for(lambda: bool(xdotool(d, "search", "--onlyvisible", "--name", "^Select a file|^Open")), 20, 0.1)
        chooser = xdotool(d, "search", "--onlyvisible", "--name", "^Select a file|^Open").split("\n")[0]
        xdotool(d, "windowfocus", "--sync", chooser)
        xdotool(d, "type", "--delay", "20", picture)
        time.sleep(0.5)
        with open(f"/proc/{p.proc.pid}/clear_refs", "w") as f:
            f.write("5")  # the peak starts again from here
        before = status_kb(p.proc.pid, "VmRSS")
        xdotool(d, "key", "Return")
        longest, frames, _ = p.watch(watch_seconds)
        peak = status_kb(p.proc.pid, "VmHWM")
        listed = p.listed()
        stop = p.stop()
        return {"longest pause s": longest, f"frames in {watch_seconds}s": frames,
                "peak growth MB": (peak - before) / 1024, "listed": listed, "SIGTERM s": stop}
    finally:
        server.stop()


def record(results, case, name, r):
    """Keeps one run's figures under its case and program, and prints them."""
    results.setdefault((case, name), []).append(r)
    print(case, name, {k: (round(v, 3) if isinstance(v, float) else v) for k, v in r.items()}, flush=True)


def print_summary(results, width):
    """Each (case, program)'s figures: median and range over its runs."""
    print()
    for (case, name), runs in results.items():
        line = []
        for key in runs[0]:
            values = [r[key] for r in runs if r[key] is not None]
            if not values:
                line.append(f"{key}: none")
                continue
            line.append(f"{key}: {statistics.median(values):.3f} ({min(values):.3f}..{max(values):.3f})")
        print(f"{case:{width}} {name:8} " + "; ".join(line))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--preload", required=True)
    ap.add_argument("--compare", action="append", default=[], help="NAME=PROGRAM")
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--cases", default="add-large,add-liar,start-large,start-liar")
    ap.add_argument("--seconds", type=int, default=30, help="how long frames are watched")
    args = ap.parse_args()
    programs = [("this", os.path.abspath(args.program))]
    for c in args.compare:
        name, _, path = c.partition("=")
        programs.append((name, os.path.abspath(path)))
    fixtures_dir = tempfile.mkdtemp(prefix="pelagora-picture-files-")
    try:
        fixtures = make_fixtures(fixtures_dir)
        results = {}
        for case in args.cases.split(","):
            kind, _, which = case.partition("-")
            for _ in range(args.runs):
                for name, command in programs:
                    run = run_add if kind == "add" else run_start
                    r = run(command, os.path.abspath(args.preload), fixtures[which], args.seconds)
                    record(results, case, name, r)
        print_summary(results, 12)
    finally:
        shutil.rmtree(fixtures_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
