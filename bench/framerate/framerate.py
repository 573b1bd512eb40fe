#!/usr/bin/env python3
"""Frame rate of the running program under its own X server.

Starts Xvfb at each screen size, runs the program on it with the swap
counter preloaded, lets it warm up, then counts the frames it shows over a
fixed time and reads the CPU time of the process and of its main thread.
Runs are repeated and, with --compare, interleaved with a second command
run the same way, so both see the same load. Prints frames per second and
CPU milliseconds per frame: median and the range of the runs, and the time
from launch to the first frame shown. Each command keeps one renderer shader
cache for all its runs, as a user's second start finds it: its first run
starts cold, the others warm (--cold-cache gives every run a fresh one).
--all-plants switches every plant kind on, as the plants dialog can.

    bench/framerate/framerate.py --program build/pelagora \\
        --preload build/bench/libpelagora_swapcount.so \\
        --compare old=/tmp/old/build/pelagora --level 0 --runs 5
"""
import argparse
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def task_cpu_ns(pid, tid):
    """CPU time of one thread in nanoseconds (0 when it is gone)."""
    try:
        with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 0


def dispatch_cpu_ns(pid):
    """CPU time of the renderer's threaded-dispatch threads (Mesa names them "<process>:gl<n>")."""
    total = 0
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 0
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue
        head, sep, tail = name.rpartition(":gl")
        if sep and tail.isdigit():
            total += task_cpu_ns(pid, tid)
    return total


def process_cpu_ns(pid):
    """CPU time of every thread of the process, ended threads included."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        # utime and stime, fields 14 and 15 (1-based) of the whole line.
        ticks = int(fields[11]) + int(fields[12])
        return ticks * 1_000_000_000 // CLOCK_TICKS
    except (OSError, ValueError, IndexError):
        return 0


def read_counter(path):
    """(frames shown, CLOCK_MONOTONIC ns of the first one) from the swap counter's file."""
    try:
        with open(path, "rb") as f:
            data = f.read(16)
    except OSError:
        return 0, 0
    count = int.from_bytes(data[:8], "little") if len(data) >= 8 else 0
    first = int.from_bytes(data[8:16], "little") if len(data) == 16 else 0
    return count, first


def read_count(path):
    return read_counter(path)[0]


class XServer:
    """One Xvfb of the given size on a free display, for the benchmark only."""

    def __init__(self, width, height):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as r:
            number = r.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def run_once(command, display, args, shader_cache):
    """One measured run: (frames per second, process CPU ms/frame, main-thread CPU ms/frame,
    seconds from launch to the first frame, GL dispatch thread CPU ms/frame)."""
    root = tempfile.mkdtemp(prefix="pelagora-framerate-")
    count_file = os.path.join(root, "swaps")
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "PELAGORA_SWAP_COUNT_FILE": count_file,
        "XDG_CACHE_HOME": os.path.join(root, "cache"),
        "XDG_CONFIG_HOME": os.path.join(root, "config"),
        "XDG_RUNTIME_DIR": os.path.join(root, "run"),
        "SDL_AUDIODRIVER": "dummy",
        "MESA_SHADER_CACHE_DIR": shader_cache or os.path.join(root, "cache", "mesa_shader_cache"),
    })
    env.pop("MESA_SHADER_CACHE_DISABLE", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    env.pop("WAYLAND_DISPLAY", None)
    if args.preload:
        env["LD_PRELOAD"] = os.path.abspath(args.preload)
    if args.level:
        env["PELAGORA_BENCH_LEVEL"] = str(args.level)
    if args.all_plants:
        env["PELAGORA_BENCH_PLANTS"] = "all"
    launched = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Start-up (textures, layout) takes seconds on a loaded machine: the
        # warm-up counts from the first frame shown.
        deadline = time.monotonic() + args.startup
        while read_count(count_file) == 0:
            if proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"{command[0]} showed no frame within {args.startup:g} s "
                                   "(is the swap counter preloaded?)")
            time.sleep(0.1)
        startup = (read_counter(count_file)[1] - launched) / 1e9
        time.sleep(args.warmup)
        if proc.poll() is not None:
            raise RuntimeError(f"{command[0]} ended during the warm-up ({proc.returncode})")
        frames0, main0, all0, gl0, t0 = read_count(count_file), task_cpu_ns(proc.pid, proc.pid), \
            process_cpu_ns(proc.pid), dispatch_cpu_ns(proc.pid), time.monotonic()
        time.sleep(args.measure)
        frames1, main1, all1, gl1, t1 = read_count(count_file), task_cpu_ns(proc.pid, proc.pid), \
            process_cpu_ns(proc.pid), dispatch_cpu_ns(proc.pid), time.monotonic()
        if proc.poll() is not None:
            raise RuntimeError(f"{command[0]} ended while measured ({proc.returncode})")
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        shutil.rmtree(root, ignore_errors=True)
    frames = frames1 - frames0
    if frames <= 0:
        raise RuntimeError(f"{command[0]} showed no frames while measured")
    return (frames / (t1 - t0), (all1 - all0) / 1e6 / frames, (main1 - main0) / 1e6 / frames, startup,
            (gl1 - gl0) / 1e6 / frames)


def summary(values):
    med = statistics.median(values)
    return f"{med:7.2f} [{min(values):.2f}-{max(values):.2f}]"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default="build/pelagora", help="the program to measure (a command line)")
    parser.add_argument("--compare", action="append", default=[], metavar="NAME=COMMAND",
                        help="another command measured the same way, interleaved (repeatable)")
    parser.add_argument("--preload", default="build/bench/libpelagora_swapcount.so",
                        help="the swap counter library")
    parser.add_argument("--size", action="append", metavar="WxH", help="screen size (default 1920x1080 and 1280x720)")
    parser.add_argument("--level", type=int, default=0, help="start at this level (1 to 9)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--startup", type=float, default=60.0, help="seconds allowed until the first frame")
    parser.add_argument("--warmup", type=float, default=3.0, help="seconds from the first frame before counting")
    parser.add_argument("--measure", type=float, default=5.0, help="seconds counted")
    parser.add_argument("--all-plants", action="store_true", help="every plant kind on (the program's bench switch)")
    parser.add_argument("--cold-cache", action="store_true",
                        help="a fresh renderer shader cache for every run, not one per command")
    args = parser.parse_args()
    if not os.path.exists(args.preload):
        sys.exit(f"no swap counter at {args.preload}: configure with -DPELAGORA_BENCH=ON and build pelagora_swapcount")

    commands = [("program", shlex.split(args.program))]
    for entry in args.compare:
        name, _, command = entry.partition("=")
        commands.append((name, shlex.split(command)))
    sizes = args.size or ["1920x1080", "1280x720"]

    print(f"load at start: {os.getloadavg()[0]:.2f} {os.getloadavg()[1]:.2f} {os.getloadavg()[2]:.2f} "
          f"on {os.cpu_count()} cores; level {args.level}{', every plant kind' if args.all_plants else ''}; "
          f"{args.runs} runs of {args.measure:g} s after {args.warmup:g} s")
    cache_root = tempfile.mkdtemp(prefix="pelagora-framerate-cache-")
    caches = {name: None if args.cold_cache else os.path.join(cache_root, str(i))
              for i, (name, _) in enumerate(commands)}
    startups = {name: [] for name, _ in commands}
    for size in sizes:
        width, height = (int(v) for v in size.lower().split("x"))
        server = XServer(width, height)
        results = {name: [] for name, _ in commands}
        try:
            for _ in range(args.runs):
                for name, command in commands:
                    results[name].append(run_once(command, server.display, args, caches[name]))
                    startups[name].append(results[name][-1][3])
        finally:
            server.stop()
        print(f"\n{width} x {height}   frames/s (median [min-max])   process CPU ms/frame   main thread CPU ms/frame"
              "   GL dispatch thread CPU ms/frame")
        for name, _ in commands:
            runs = results[name]
            print(f"  {name:10s} {summary([r[0] for r in runs])}   {summary([r[1] for r in runs])}"
                  f"   {summary([r[2] for r in runs])}   {summary([r[4] for r in runs])}")
        base = statistics.median(r[0] for r in results["program"])
        for name, _ in commands[1:]:
            other = statistics.median(r[0] for r in results[name])
            print(f"  program / {name}: {base / other:.2f} x the frame rate")
    print("\nlaunch to first frame, s: first run (cold shader cache), later runs (median [min-max])")
    for name, _ in commands:
        first, later = startups[name][0], startups[name][1:]
        print(f"  {name:10s} {first:7.2f}   {summary(later) if later else '-'}"
              f"{'   (every run cold)' if args.cold_cache else ''}")
    shutil.rmtree(cache_root, ignore_errors=True)
    print(f"\nload at end: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
