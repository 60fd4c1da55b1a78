#!/usr/bin/env bash
# Measures the windowed game with SDL's software renderer on a virtual display (Xvfb): CPU time
# per drawn frame, time from start to the first frame, CPU on a still screen, peak memory.
# Usage: bench/measure_window.sh [BUILD_DIR] [SCENE...]   (default: build, the Gallery)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
scenes=("${@:-Gallery}")
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# A desktop's display stays up while games come and go; Xvfb alone resets itself whenever its
# last client leaves, and the next start would wait for that.
exec xvfb-run -a -s "-noreset -screen 0 1280x1400x24" python3 - "$build" "${scenes[@]}" <<'PY'
import os, re, subprocess, sys, tempfile, time

build, scenes = sys.argv[1], sys.argv[2:]
game = os.path.join(build, "olympus-forge")
work = tempfile.mkdtemp(prefix="of-measure-")
one_frame = os.path.join(work, "one-frame.txt")
with open(one_frame, "w") as f:
    f.write("frames 1\ndump\n")

def first_frame(args):
    """Seconds from starting the game until it has shown one frame: the script's dump after that
    frame is the first thing it prints."""
    start = time.perf_counter()
    child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    child.stdout.read(1)
    shown = time.perf_counter() - start
    child.stdout.read()
    child.wait()
    return shown

def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

for scene in scenes:
    data = os.path.join(work, scene)
    base = [game, "--scene", scene, "--seed", "1", "--data-dir", data]
    # The best of five starts, as the machine may be busy.
    first = min(first_frame(base + ["--script", one_frame]) for _ in range(5))
    # The interactive window left alone on a still screen.
    child = subprocess.Popen(base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3)
    before, t0 = cpu_seconds(child.pid), time.perf_counter()
    time.sleep(5)
    idle = (cpu_seconds(child.pid) - before) / (time.perf_counter() - t0)
    peak = int(re.search(r"VmHWM:\s+(\d+)", open(f"/proc/{child.pid}/status").read()).group(1)) / 1024
    child.terminate()  # SDL turns the signal into the window's close
    child.wait()
    print(f"{scene}: first frame within {first * 1000:.0f} ms of start; idle CPU {idle * 100:.1f} % of a core; "
          f"peak memory {peak:.1f} MB")

bench = os.path.join(build, "bench", "window_bench")
pattern = "|".join(f"/{s}$" for s in scenes)
subprocess.run([bench, f"--benchmark_filter={pattern}", "--benchmark_min_time=2"], check=True)
PY
