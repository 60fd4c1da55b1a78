#!/usr/bin/env python3
"""Real play in the window, ours beside a peer game, interleaved round by round.

Usage: measure_play.py GAME WORK ROUNDS ARENA_MINUTES LARGE [PEER_DIR]   (under one X display)

GAME runs the real-window journey's first battle (title to the map after the win) and the arena
(demons walking in, swipes until it ends; with ARENA_MINUTES > 0 it is then left up that long);
PEER_DIR, when given, holds the peer's program (run from its own folder) and is played for as long
as our battle took, by swipes picked from its window's picture. Both run preloaded with the
peers' frame counter and this folder's CPU recorder (PRELOAD). Per run: CPU per presented frame
(median, p99), the gaps between presented frames in motion, peak resident memory; then the
min / median / max of each over the rounds.
"""
import bisect
import colorsys
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window-journey"))
import journey as J  # noqa: E402

STILL = 0.25  # seconds: a longer gap between presents is a still picture, not a dropped frame
# The peer: its board of 8 x 8 cells of 65 pixels, the first cell's centre, its start button.
PEER_CELL, PEER_FIRST, PEER_START = 65, (273, 73), (400, 412)


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mb(pid):
    for line in open("/proc/%d/status" % pid):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def records(path, width):
    with open(path, "rb") as f:
        data = f.read()
    n = len(data) // (8 * width)
    values = struct.unpack("%dd" % (n * width), data[:n * 8 * width])
    return [values[i * width:(i + 1) * width] for i in range(n)]


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p / 100 * len(ordered)))] if ordered else float("nan")


class Counted:
    """A program started with the frame counter and the CPU recorder preloaded."""

    def __init__(self, work, name):
        self.dir = os.path.join(work, name)
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.dir)
        self.stats, self.times, self.cpu = (os.path.join(self.dir, f) for f in ("stats.bin", "times.bin", "cpu.bin"))

    def env(self):
        return dict(os.environ, LD_PRELOAD=os.environ["PRELOAD"], PRESENT_SHIM_FILE=self.stats,
                    PRESENT_SHIM_LOG=self.times, PRESENT_CPU_LOG=self.cpu, SDL_AUDIODRIVER="dummy",
                    SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")

    def wrapper(self, exe):
        """A script that starts exe so preloaded; the journey's driver starts it as the game."""
        path = os.path.join(self.dir, "game.sh")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n")
            for key in ("LD_PRELOAD", "PRESENT_SHIM_FILE", "PRESENT_SHIM_LOG", "PRESENT_CPU_LOG",
                        "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"):
                f.write("export %s='%s'\n" % (key, self.env()[key]))
            f.write("exec '%s' \"$@\"\n" % os.path.abspath(exe))
        os.chmod(path, 0o755)
        return path

    def measure(self, t0, t1, peak, dumps=()):
        """The figures of the presents between monotonic times t0 and t1. A frame in which the
        game may have written a state dump for the driver (between the monotonic times of a
        request and its reading, `dumps`) is left out: the measuring's own cost, which a
        player's game never pays."""
        cpu = records(self.cpu, 2)
        # The peers' frame counter's times where it ran, else the CPU recorder's own.
        shown = [t for (t,) in records(self.times, 1)] if os.path.exists(self.times) else [t for t, _ in cpu]
        times = [t for t in shown if t0 <= t <= t1]
        ends = sorted(end for _, end in dumps)
        starts = {end: start for start, end in dumps}

        def dumped(a, b):
            i = bisect.bisect_left(ends, a)
            return i < len(ends) and starts[ends[i]] <= b
        gaps = [b - a for a, b in zip(times, times[1:]) if b - a <= STILL and not dumped(a, b)]
        frames = [(c1 - c0) for (m0, c0), (m1, c1) in zip(cpu, cpu[1:])
                  if t0 <= m0 and m1 <= t1 and not dumped(m0, m1)]
        return {"frames": len(times), "dump_frames": sum(dumped(a, b) for a, b in zip(times, times[1:])),
                "seconds": t1 - t0, "cpu_median": statistics.median(frames) * 1e3,
                "cpu_p99": percentile(frames, 99) * 1e3, "gap_median": statistics.median(gaps) * 1e3,
                "gap_p95": percentile(gaps, 95) * 1e3, "gap_p99": percentile(gaps, 99) * 1e3,
                "gap_max": max(gaps) * 1e3, "steady": 100 * sum(0.015 <= g <= 0.019 for g in gaps) / len(gaps),
                "over20": sum(g > 0.020 for g in gaps), "peak": peak}


def our_game(exe, counted, args, settings):
    data = os.path.join(counted.dir, "data")
    os.makedirs(data)
    if settings:
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump(settings, f)
    J.DUMP_GAP = 0.3  # each dump costs the game a little CPU; fewer of them in a measured run
    game = J.Game(counted.wrapper(exe), None, counted.dir, args=("--seed", "1", "--lang", "en", *args), data=data)
    game.screenshot = lambda label: None
    # Each dump is written at the end of a frame between the request and its reading.
    game.dumps = []
    dump = game.dump

    def dump_and_note():
        time.sleep(max(0, game.next_dump - time.monotonic()))
        asked = time.monotonic()
        d = dump()
        game.dumps.append((asked, time.monotonic()))
        return d
    game.dump = dump_and_note
    game.start()
    return game


def our_battle(exe, work, size=None):
    counted = Counted(work, "battle")
    settings = {"Window X": 0, "Window Y": 0, "Window Width": size[0], "Window Height": size[1]} if size else None
    game = our_game(exe, counted, (), settings)
    try:
        J.first_board(game)
        t0 = time.monotonic()
        d, swipes, _ = J.play_battle(game)
        game.until(J.shown("BackToSplash.WinOK"), "the win panel")
        t1 = time.monotonic()
        game.click("BackToSplash.WinOK", J.scene("Main", "MainScene.BattleGet"), "the hub again")
        # A god's blow that lands after the win can still lose the battle, and the hub then keeps
        # the map shut: the peak is taken on the hub, and the run says so.
        try:
            game.click("MainScene.BattleGet", J.shown("LevelButton.ConfurmPanel(2)"), "the map again")
            after = ""
        except J.Failed:
            after = ", lost after the win: peak on the hub"
        result = counted.measure(t0, t1, peak_mb(game.proc.pid), game.dumps)
        result["note"] = "%d swipes, %s%s" % (swipes, J.board_state(d), after)
        game.quit()
        return result
    finally:
        game.close()


def our_arena(exe, work, minutes):
    counted = Counted(work, "arena")
    game = our_game(exe, counted, ("--scene", "arena"), {"Current Level": 23})
    try:
        # The start panel takes a press once it has come in; the board then takes swipes a
        # second after it.
        game.until(J.shown("FadePanelController.OK"), "the arena's start panel")
        time.sleep(2)
        game.click("FadePanelController.OK", lambda d: True, "the arena's start panel pressed")
        time.sleep(1.5)
        t0 = time.monotonic()
        d, swipes, _ = J.play_battle(game)
        t1 = time.monotonic()
        result = counted.measure(t0, t1, peak_mb(game.proc.pid), game.dumps)
        result["note"] = "%d swipes, %s, %d demons at the end" % (swipes, J.board_state(d), len(d.get("Shot1", [])))
        if minutes > 0:
            time.sleep(max(0, game.started + 60 * minutes - time.monotonic()))
            d = game.dump()
            result["long"] = "after %.1f min: peak %.1f MB, %d objects, %d demons" % (
                (time.monotonic() - game.started) / 60, peak_mb(game.proc.pid), len(d["objects"]),
                len(d.get("Shot1", [])))
        game.quit()
        return result
    finally:
        game.close()


def grab(window):
    """The window's picture: rows of (r, g, b)."""
    out = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", out[:100])
    header, width, height, per_line, colours = fields[0], fields[4], fields[5], fields[12], fields[19]
    return out[header + 12 * colours:], per_line, width, height


def gem(pixels, per_line, x, y):
    """The kind of gem whose centre is at (x, y): a hue bucket from the patch around it, or white."""
    r = g = b = 0
    n = 0
    for yy in range(y - 4, y + 5, 2):
        for xx in range(x - 4, x + 5, 2):
            i = yy * per_line + 4 * xx
            b, g, r = b + pixels[i], g + pixels[i + 1], r + pixels[i + 2]
            n += 1
    h, s, v = colorsys.rgb_to_hsv(r / n / 255, g / n / 255, b / n / 255)
    return "white" if s < 0.25 else "hue%d" % (round(h * 12) % 12)


def peer_swipe(window):
    pixels, per_line, _, _ = grab(window)
    cells = [[{"tag": gem(pixels, per_line, PEER_FIRST[0] + c * PEER_CELL, PEER_FIRST[1] + r * PEER_CELL)}
              for r in range(8)] for c in range(8)]
    score, c, r, dc, dr = J.best_swap({"width": 8, "heigth": 8, "allDots": cells})
    at = [(PEER_FIRST[0] + (c + dc * 0.5 * i) * PEER_CELL, PEER_FIRST[1] + (r + dr * 0.5 * i) * PEER_CELL)
          for i in range(4)]
    args = ["mousemove", "--window", window, *map(round, at[0]), "sleep", 0.02, "mousedown", 1]
    for x, y in at[1:]:
        args += ["sleep", 0.02, "mousemove", "--window", window, round(x), round(y)]
    J.xdotool(*args, "sleep", 0.02, "mouseup", 1)


def peer(peer_dir, work, seconds):
    counted = Counted(work, "peer")
    env = counted.env()
    env["XDG_DATA_HOME"] = os.path.join(counted.dir, "data")  # a fresh one per start
    proc = subprocess.Popen(["./freegemas"], cwd=peer_dir, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = J.xdotool("search", "--sync", "--onlyvisible", "--pid", proc.pid).split()[0]
        time.sleep(1)
        J.xdotool("mousemove", "--window", window, *PEER_START, "click", 1)
        time.sleep(1.5)
        t0 = time.monotonic()
        swipes = 0
        while time.monotonic() < t0 + seconds:
            peer_swipe(window)
            swipes += 1
            time.sleep(1)
        t1 = time.monotonic()
        result = counted.measure(t0, t1, peak_mb(proc.pid))
        result["note"] = "%d swipes" % swipes
        return result
    finally:
        proc.terminate()
        proc.wait()


def summary(name, runs):
    if not runs:
        return
    print("\n%s (%d runs): min / median / max" % (name, len(runs)))
    for key, label in (("cpu_median", "CPU per presented frame, median (ms)"),
                       ("cpu_p99", "CPU per presented frame, p99 (ms)"), ("gap_median", "gap median (ms)"),
                       ("gap_p95", "gap p95 (ms)"), ("gap_p99", "gap p99 (ms)"), ("gap_max", "gap max (ms)"),
                       ("steady", "gaps within 15-19 ms (%)"), ("over20", "gaps over 20 ms (count)"),
                       ("peak", "peak resident memory (MB)"), ("frames", "presented frames"),
                       ("dump_frames", "frames left out: the driver's dumps"),
                       ("seconds", "seconds measured")):
        values = [r[key] for r in runs if key in r]
        if values:
            print("  %-40s %8.2f %8.2f %8.2f" % (label, min(values), statistics.median(values), max(values)))


def main():
    exe, work, rounds, minutes, large = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
    peer_dir = sys.argv[6] if len(sys.argv) > 6 else None
    size = tuple(map(int, large.split("x"))) if large else None
    runs = {"battle": [], "large": [], "arena": [], "peer": []}
    for n in range(rounds):
        plan = [("battle", lambda: our_battle(exe, work))]
        if peer_dir:
            plan.append(("peer", lambda: peer(peer_dir, work, runs["battle"][-1]["seconds"])))
        if size:
            plan.append(("large", lambda: our_battle(exe, work, size)))
        plan.append(("arena", lambda: our_arena(exe, work, minutes if n == 0 else 0)))
        for name, run in plan:
            with open("/proc/loadavg") as f:
                load = f.read().split()[0]
            result = run()
            runs[name].append(result)
            print("round %d %-6s load %s: %s" % (n + 1, name, load, json.dumps(
                {k: round(v, 2) if isinstance(v, float) else v for k, v in result.items()})), flush=True)
    summary("battle in motion, Olympus Forge", runs["battle"])
    summary("battle in motion at %s, Olympus Forge" % large, runs["large"])
    summary("arena with demons, Olympus Forge", runs["arena"])
    summary("endless mode in motion, the peer", runs["peer"])
    if runs["peer"]:
        ours, theirs = runs["battle"], runs["peer"]
        print("\nours / peer (medians): CPU per frame %.2f, p99 %.2f, gap p95 %.2f, peak memory %.2f" % tuple(
            statistics.median(r[k] for r in ours) / statistics.median(r[k] for r in theirs)
            for k in ("cpu_median", "cpu_p99", "gap_p95", "peak")))


if __name__ == "__main__":
    main()
