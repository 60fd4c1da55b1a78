#!/usr/bin/env python3
"""How a windowed game ends when it is not the player who closes it, each on a virtual display of
its own: a hang-up (SIGHUP) and a lost X display both end it through its end-of-app save, and a
second copy started on the folder of a first says so and keeps its hands off the first's save.

Usage: ends.py GAME PNG_CHECK OUT_DIR
"""
import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window-journey"))
from journey import MIN_COLOURS, xwd_to_png  # noqa: E402

WAIT = 30.0  # seconds for any one state; generous for a busy machine


class Failed(Exception):
    pass


class VirtualDisplay:
    # Display numbers well clear of xvfb-run's (99 up) and of the low ones a desktop may hold; a
    # number in use makes its server exit at once, and the next is tried.
    FIRST = 400 + os.getpid() % 300

    def __init__(self):
        for number in range(self.FIRST, self.FIRST + 40):
            self.name = ":%d" % number
            self.proc = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                         stderr=subprocess.DEVNULL)
            until = time.monotonic() + WAIT
            while self.proc.poll() is None and time.monotonic() < until:
                probe = subprocess.run(["xdotool", "getmouselocation"], capture_output=True,
                                       env=dict(os.environ, DISPLAY=self.name))
                if probe.returncode == 0:
                    return
                time.sleep(0.05)
            self.close()
        raise Failed("no virtual display could be started")

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(WAIT)


class Game:
    def __init__(self, exe, display, out, name, data, args, script=False):
        self.exe, self.out, self.name, self.display = exe, out, name, display
        self.dump_file = os.path.join(out, name + "-dump.json")
        self.log_file = os.path.join(out, name + "-log.txt")
        env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        command = [exe, "--data-dir", data, "--seed", "1", "--lang", "en", "--echo-log", *args]
        command += ["--script", "-"] if script else ["--dump-file", self.dump_file]
        self.log = open(self.log_file, "w")
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE if script else subprocess.DEVNULL,
                                     stderr=self.log, env=env, text=True)

    def catches(self, number):
        try:
            with open("/proc/%d/status" % self.proc.pid) as status:
                for line in status:
                    if line.startswith("SigCgt:"):
                        return int(line.split()[1], 16) >> (number - 1) & 1
        except FileNotFoundError:
            pass
        return False

    def until(self, ready, what):
        until = time.monotonic() + WAIT
        while time.monotonic() < until:
            if self.proc.poll() is not None:
                raise Failed("%s ended with status %d while waiting for %s" % (self.name, self.proc.returncode, what))
            value = ready()
            if value:
                return value
            time.sleep(0.05)
        raise Failed("%s: no %s in %.0f s" % (self.name, what, WAIT))

    def read_dump(self, path):
        try:
            with open(path) as f:
                return json.load(f)
        except (FileNotFoundError, ValueError):
            return None

    # A windowed game's state, asked for with SIGUSR1 once it listens; a dump of a frame that has
    # run, so the screen is built and the game's loop turns.
    def dump(self):
        self.until(lambda: self.catches(signal.SIGUSR1), "dump signal handler")
        last = (self.read_dump(self.dump_file) or {}).get("frame", -1)

        def fresh():
            self.proc.send_signal(signal.SIGUSR1)
            time.sleep(0.1)
            d = self.read_dump(self.dump_file)
            return d if d and d["frame"] > max(last, 1) else None
        return self.until(fresh, "fresh state dump")

    # A windowed script read from standard input runs each line as it comes.
    def run(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def script_dump(self):
        path = os.path.join(self.out, "%s-%d.json" % (self.name, time.monotonic_ns()))
        self.run("dump " + path)
        return self.until(lambda: self.read_dump(path), "script dump")

    def wait(self):
        try:
            return self.proc.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failed("%s did not end" % self.name)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()


def saved_record(exe, data):
    path = os.path.join(data, "vardel.dat")
    if not os.path.exists(path):
        return None
    done = subprocess.run([exe, "save", "dump", path], capture_output=True, text=True, timeout=WAIT)
    if done.returncode != 0:
        raise Failed("the save is unreadable: " + done.stderr)
    return json.loads(done.stdout)


def screenshot(game, png_check, label):
    env = dict(os.environ, DISPLAY=game.display.name)
    search = ["xdotool", "search", "--pid", str(game.proc.pid)]
    window = game.until(lambda: subprocess.run(search, capture_output=True, text=True, env=env,
                                               timeout=WAIT).stdout.split(), "window")[0]
    base = os.path.join(game.out, label)
    subprocess.run(["xwd", "-silent", "-id", window, "-out", base + ".xwd"], check=True, timeout=WAIT, env=env)
    w, h = xwd_to_png(base + ".xwd", base + ".png")
    os.remove(base + ".xwd")
    check = subprocess.run([png_check, base + ".png", str(w), str(h), str(MIN_COLOURS)], capture_output=True, text=True)
    if check.returncode != 0:
        raise Failed("the screenshot %s is not a full, drawn frame: %s" % (label, check.stdout + check.stderr))


# A first start writes no save until the game quits, so a save on disk after the end shows that
# the end-of-app save ran.
def ended_by(exe, out, display, name, end, want_status):
    data = os.path.join(out, name)
    game = Game(exe, display, out, name, data, ["--scene", "Main"])
    try:
        game.dump()
        if saved_record(exe, data) is not None:
            raise Failed("%s: a save was written before the end" % name)
        end(game)
        status = game.wait()
    finally:
        game.close()
    if status != want_status:
        raise Failed("%s: the game ended with status %d, not %d" % (name, status, want_status))
    record = saved_record(exe, data)
    if record is None or record["highScore"] != 500:
        raise Failed("%s: no end-of-app save" % name)
    with open(game.log_file) as log:
        if "saved\n" not in log.read():
            raise Failed("%s: the log does not say saved" % name)


def hang_up(exe, out):
    display = VirtualDisplay()
    try:
        ended_by(exe, out, display, "hang-up", lambda game: game.proc.send_signal(signal.SIGHUP), 0)
    finally:
        display.close()


def display_lost(exe, out):
    display = VirtualDisplay()
    try:
        ended_by(exe, out, display, "display-lost", lambda game: display.close(), 1)
    finally:
        display.close()
    with open(os.path.join(out, "display-lost-log.txt")) as log:
        if "the display was lost" not in log.read():
            raise Failed("display-lost: the game did not say that the display was lost")


# The first copy declines the tutorial and saves while the second is up; the second, which read
# the save from before, ends, and the first's progress is still on disk.
def two_copies(exe, png_check, out):
    data = os.path.join(out, "shared")
    display = VirtualDisplay()
    first = Game(exe, display, out, "first", data, ["--scene", "Main"], script=True)
    second = None
    try:
        first.run("frames 2")
        if first.script_dump()["DataNotice"]["readOnly"]:
            raise Failed("the first copy does not hold the folder")
        second = Game(exe, display, out, "second", data, ["--scene", "Main"])
        d = second.dump()
        notice = d["DataNotice"]
        if not (notice["readOnly"] and notice["otherCopyShown"]):
            raise Failed("the second copy does not tell the player: %s" % notice)
        screenshot(second, png_check, "second-copy")
        for line in ["click Tutorial.OneStep", "click Tutorial.OffTutorial", "pause", "resume"]:
            first.run(line)
        if not first.script_dump()["SaveData"]["tutorial"]:
            raise Failed("the first copy did not decline the tutorial")
        if not saved_record(exe, data)["tutorial"]:
            raise Failed("the first copy's save is not on disk")
        second.proc.send_signal(signal.SIGTERM)
        if second.wait() != 0:
            raise Failed("the second copy ended with status %d" % second.proc.returncode)
        if not saved_record(exe, data)["tutorial"]:
            raise Failed("the second copy's end overwrote the first copy's progress")
        first.proc.stdin.close()
        if first.wait() != 0:
            raise Failed("the first copy ended with status %d" % first.proc.returncode)
        if not saved_record(exe, data)["tutorial"]:
            raise Failed("the first copy's own end lost its progress")
        with open(second.log_file) as log:
            if "another copy of the game uses" not in log.read():
                raise Failed("the second copy's log does not say why it saves nothing")
        # The lock went with the first copy's process: a new copy may write again.
        again = subprocess.run([exe, "--headless", "--data-dir", data, "--scene", "Main", "--script", "-"],
                               input="frames 1\nexpect /DataNotice/readOnly == false\n", capture_output=True,
                               text=True, timeout=WAIT)
        if again.returncode != 0:
            raise Failed("a copy started after both ended may not write: " + again.stderr)
    finally:
        first.close()
        if second:
            second.close()
        display.close()


def main():
    exe, png_check, out = sys.argv[1:4]
    subprocess.run(["rm", "-rf", out], check=True)
    os.makedirs(out)
    started = time.monotonic()
    try:
        hang_up(exe, out)
        display_lost(exe, out)
        two_copies(exe, png_check, out)
    except Failed as fault:
        print("FAILED: %s (see %s)" % (fault, out), file=sys.stderr)
        return 1
    print("hang-up, lost display and two copies passed in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
