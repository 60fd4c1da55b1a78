#!/usr/bin/env python3
"""A new player's first session in the real window, played with X pointer events.

Usage: journey.py GAME PNG_CHECK OUT_DIR  (under an X display, e.g. xvfb-run)

The game runs with an empty data folder and --dump-file; the driver asks it for its state with
SIGUSR1, reads where buttons and pieces are, and presses them with xdotool as a player's mouse
would. Every screen on the way is grabbed with xwd and must be a full, drawn picture.
"""
import json
import os
import signal
import struct
import subprocess
import sys
import time
import zlib

SCREEN_W, SCREEN_H = 720, 1280  # the game's logical screen
MIN_COLOURS = 64                # fewer, and a picture is blank or nearly so
WEAPONS = {"sword", "kick", "knuckle", "kunay", "Punch", "fun"}
WAIT = 30.0                     # seconds for any one state; generous for a busy machine
BATTLE = 120.0                  # seconds for the whole first battle
DUMP_GAP = 0.05                 # between dump requests: each costs the game time, and pieces slide a
                                # step a frame, so a game slowed by dumps plays its battle slower


class Failed(Exception):
    pass


def xdotool(*args, timeout=WAIT):
    try:
        done = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failed("xdotool %s did not finish in %.0f s" % (args[0], timeout))
    if done.returncode != 0:
        raise Failed("xdotool %s failed: %s" % (" ".join(map(str, args)), done.stderr.strip()))
    return done.stdout


class Game:
    def __init__(self, exe, png_check, out, args=("--seed", "1", "--lang", "en"), data=None):
        self.exe, self.png_check, self.out = exe, png_check, out
        self.data = data or os.path.join(out, "data")
        self.dump_file = os.path.join(out, "dump.json")
        os.makedirs(self.data, exist_ok=True)
        os.makedirs(out, exist_ok=True)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        # Run on a sanitizer build by hand: SDL's system libraries keep a few allocations to the
        # end; the game's own leaks are checked headless.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.log = open(os.path.join(out, "log.txt"), "w")
        self.proc = subprocess.Popen(
            [exe, "--data-dir", self.data, *args, "--dump-file", self.dump_file, "--echo-log"], stderr=self.log,
            env=env)
        self.frame = -1
        self.next_dump = 0
        self.shots = 0
        self.started = time.monotonic()

    def start(self):
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid", self.proc.pid).split()[0]
        # The dump signal's handler is set only after the first scene is built; before that,
        # SIGUSR1 would end the game.
        self.wait_for(self.catches_dump_signal, "the game to listen for dump requests")

    def alive(self):
        if self.proc.poll() is not None:
            raise Failed("the game ended with status %d" % self.proc.returncode)

    def catches_dump_signal(self):
        with open("/proc/%d/status" % self.proc.pid) as status:
            for line in status:
                if line.startswith("SigCgt:"):
                    return int(line.split()[1], 16) >> (signal.SIGUSR1 - 1) & 1
        return False

    def wait_for(self, ready, what, timeout=WAIT):
        until = time.monotonic() + timeout
        while time.monotonic() < until:
            self.alive()
            result = ready()
            if result:
                return result
            time.sleep(0.005)
        raise Failed("timed out after %.0f s waiting for %s" % (timeout, what))

    def dump(self):
        """The state of a frame later than any seen before."""
        def fresh():
            try:
                with open(self.dump_file) as f:
                    d = json.load(f)
            except (FileNotFoundError, json.JSONDecodeError):
                return None
            return d if d["frame"] > self.frame else None
        time.sleep(max(0, self.next_dump - time.monotonic()))
        os.kill(self.proc.pid, signal.SIGUSR1)
        d = self.wait_for(fresh, "a state dump")
        self.frame = d["frame"]
        self.next_dump = time.monotonic() + DUMP_GAP
        return d

    def dump_now(self):
        """The state as it stands, even when no frame has run since the last dump."""
        try:
            os.remove(self.dump_file)
        except FileNotFoundError:
            pass
        os.kill(self.proc.pid, signal.SIGUSR1)

        def written():
            try:
                with open(self.dump_file) as f:
                    return json.load(f)
            except (FileNotFoundError, json.JSONDecodeError):
                return None
        d = self.wait_for(written, "a state dump")
        self.frame = max(self.frame, d["frame"])
        return d

    def until(self, check, what, timeout=WAIT):
        """The first dump for which `check` holds."""
        return self.wait_for(lambda: (lambda d: d if check(d) else None)(self.dump()), what, timeout)

    def to_window(self):
        """Logical screen points to window pixels: scaled to fit, centred, bars on the long sides."""
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        w, h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        scale = max(min(w / SCREEN_W, h / SCREEN_H), 1e-3)
        left, top = (w - SCREEN_W * scale) / 2, (h - SCREEN_H * scale) / 2
        return lambda x, y: (round(left + x * scale), round(top + y * scale))

    def press(self, points):
        """Press at the first point, drag through the others and let go at the last, a frame or two
        between steps so that the game sees each."""
        at = self.to_window()
        args = ["mousemove", "--window", self.window, *at(*points[0]), "sleep", 0.02, "mousedown", 1]
        for point in points[1:]:
            args += ["sleep", 0.02, "mousemove", "--window", self.window, *at(*point)]
        xdotool(*args, "sleep", 0.02, "mouseup", 1)

    def click(self, name, then, what):
        """Presses the button `name` (UI: canvas pixels, origin at the centre, y up) and waits for `then`."""
        def centre(d):
            return next((o["position"] for o in d["objects"] if o["name"] == name and o["active"]), None)
        at = centre(self.until(centre, "button " + name))
        point = (SCREEN_W / 2 + at[0], SCREEN_H / 2 - at[1])
        self.press([point])
        try:
            return self.until(then, what, 3)
        except Failed:
            # A press may land in a frame where the button does not take clicks yet (a panel
            # still opening): press once more if it is still there, else the next screen is late.
            if centre(self.dump()):
                self.press([point])
            return self.until(then, what)

    def screenshot(self, label):
        self.shots += 1
        base = os.path.join(self.out, "%02d-%s" % (self.shots, label))
        subprocess.run(["xwd", "-silent", "-id", self.window, "-out", base + ".xwd"], check=True, timeout=WAIT)
        w, h = xwd_to_png(base + ".xwd", base + ".png")
        os.remove(base + ".xwd")
        check = subprocess.run([self.png_check, base + ".png", str(w), str(h), str(MIN_COLOURS)],
                               capture_output=True, text=True)
        print("%5.1f s %s" % (time.monotonic() - self.started, check.stdout.strip()))
        if check.returncode != 0:
            raise Failed("the screenshot of %s is not a full, drawn frame: %s" % (label, check.stdout + check.stderr))

    def quit(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            status = self.proc.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failed("the game did not quit on SIGTERM")
        if status != 0:
            raise Failed("the game quit with status %d" % status)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()


def xwd_to_png(xwd, png):
    """An X window dump of a true-colour window, 32 bits a pixel, as an RGB PNG."""
    with open(xwd, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, pixmap_format, width, height = fields[0], fields[2], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    if pixmap_format != 2 or bits_per_pixel != 32 or byte_order != 0 or masks != (0xFF0000, 0xFF00, 0xFF):
        raise Failed("%s: not a 32-bit true-colour dump (%s)" % (xwd, fields))
    pixels = header_size + 12 * colours
    rows = bytearray()
    for y in range(height):
        row = data[pixels + y * bytes_per_line:pixels + y * bytes_per_line + 4 * width]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))
    return width, height


def shown(name):
    return lambda d: any(o["name"] == name and o["active"] for o in d["objects"])


def scene(name, button):
    return lambda d: d["scene"] == name and shown(button)(d)


def best_swap(board):
    """The swap of two neighbours that destroys the most pieces, weapons counting most."""
    w, h = board["width"], board["heigth"]
    tags = [[cell["tag"] if cell else None for cell in column] for column in board["allDots"]]

    def score(c, r, dc, dr):
        if not tags[c][r] or not tags[c + dc][r + dr]:
            return 0
        t = [column[:] for column in tags]
        t[c][r], t[c + dc][r + dr] = t[c + dc][r + dr], t[c][r]
        matched = set()
        for x in range(w):
            for y in range(h):
                if t[x][y] and x + 2 < w and t[x + 1][y] == t[x][y] == t[x + 2][y]:
                    matched |= {(x, y), (x + 1, y), (x + 2, y)}
                if t[x][y] and y + 2 < h and t[x][y + 1] == t[x][y] == t[x][y + 2]:
                    matched |= {(x, y), (x, y + 1), (x, y + 2)}
        return sum(10 if t[x][y] in WEAPONS else 1 for x, y in matched)
    swaps = [(score(c, r, dc, dr), c, r, dc, dr) for c in range(w) for r in range(h)
             for dc, dr in ((1, 0), (0, 1)) if c + dc < w and r + dr < h]
    return max(swaps)


def world_to_screen(camera, x, y):
    cx, cy = camera["position"][0], camera["position"][1]
    pixels = SCREEN_H / (2 * camera["orthographicSize"])
    return SCREEN_W / 2 + (x - cx) * pixels, SCREEN_H / 2 - (y - cy) * pixels


def board_state(d):
    return d.get("_Board", {}).get("currentState")


def settled(d):
    """The board takes a move and every piece rests in its cell. A board in the middle of a
    cascade can say "move" for a frame or two between its refills; a swipe then is lost."""
    if board_state(d) != "move":
        return False
    columns = d["_Board"]["allDots"]
    return all(p is None or (p["x"], p["y"]) == (c, r) for c, column in enumerate(columns) for r, p in enumerate(column))


def play_battle(game):
    """Swipes the best swap whenever the board takes a move, until the battle is over. Returns the
    last dump, the swipes the board took and the moves that were left before the end."""
    until = time.monotonic() + BATTLE
    swipes = missed = 0
    moves_left = None
    while time.monotonic() < until:
        d = game.until(lambda d: settled(d) or board_state(d) in ("win", "lose"), "the board to take a move")
        if board_state(d) != "move":
            return d, swipes, moves_left
        moves_left = d["EndGameManager"]["currentCounterValue"]
        score, c, r, dc, dr = best_swap(d["_Board"])
        if score == 0:
            continue  # nothing to make: the board shuffles itself
        # Drag a cell and a half towards the neighbour, in three steps, as a finger would.
        game.press([world_to_screen(d["camera"], c + dc * 0.5 * i, r + dr * 0.5 * i) for i in range(4)])
        try:
            # A swipe the board takes holds it for at least half a second.
            game.until(lambda d: board_state(d) != "move", "the swap", 3)
            swipes += 1
            missed = 0
        except Failed:
            missed += 1
            if missed == 5:
                raise Failed("five swipes in a row left the board as it was")
    raise Failed("the battle was not over after %.0f s and %d swipes" % (BATTLE, swipes))


def first_board(game):
    """From the title to the first battle's board taking moves, the tutorial declined."""
    game.until(scene("Splash", "MainScene.PlayOne"), "the title")
    game.screenshot("title")
    game.click("MainScene.PlayOne", scene("Main", "Tutorial.OneStep"), "the hub with its tutorial")
    game.screenshot("hub-tutorial")
    game.click("Tutorial.OneStep", shown("Tutorial.OffTutorial"), "the tutorial's offer")
    game.screenshot("tutorial-offer")
    d = game.click("Tutorial.OffTutorial", lambda d: not shown("Tutorial.OffTutorial")(d), "the tutorial declined")
    if d["SaveData"]["tutorial"] is not True:
        raise Failed("declining the tutorial did not end it in the save record")
    game.screenshot("hub")

    d = game.click("MainScene.BattleGet", shown("LevelButton.ConfurmPanel(1)"), "the map")
    game.screenshot("map")
    game.click("LevelButton.ConfurmPanel(1)", shown("ConfurmPanel.PlayOne"), "level 1's panel")
    game.screenshot("level-1")
    game.click("ConfurmPanel.PlayOne", scene("hello", "FadePanelController.OK"), "the battle's start panel")
    game.screenshot("battle-start")
    game.click("FadePanelController.OK", shown("Tutorial.HelloAttTutorial"), "the battle's tutorial")
    game.screenshot("battle-tutorial")
    game.click("Tutorial.HelloAttTutorial", shown("Tutorial.HelloAttTutorialQuit"), "the tutorial's last page")
    game.click("Tutorial.HelloAttTutorialQuit", lambda d: not shown("Tutorial.HelloAttTutorialQuit")(d),
               "the tutorial closed")
    game.until(lambda d: board_state(d) == "move", "the board")
    game.screenshot("board")


def journey(game):
    first_board(game)
    d, swipes, moves_left = play_battle(game)
    print("battle over after %d swipes, at %.1f s of game time: %s, Hephaistos at %s hit points, %s moves left" %
          (swipes, d["time"], board_state(d), d["HephaistosScripts"]["HP"], moves_left))
    if board_state(d) != "win":
        raise Failed("the first battle was lost")
    # A won battle still hears the god's last blow: the panel is pressed before the next one.
    d = game.until(shown("BackToSplash.WinOK"), "the win panel")
    game.screenshot("won")
    # The cascade of the winning match may still run and hand the board back to "move" when it
    # ends, so the board's state proves nothing here; the lose panel would.
    if shown("BackToSplash.LoseOK")(d) or d["HephaistosScripts"]["HP"] <= 0:
        raise Failed("Hephaistos fell after the battle was won (board %s)" % board_state(d))
    d = game.click("BackToSplash.WinOK", scene("Main", "MainScene.BattleGet"), "the hub again")
    game.screenshot("hub-again")
    if d["SaveData"]["isActive"][1] is not True:
        raise Failed("the save record does not open level 2")
    d = game.click("MainScene.BattleGet", shown("LevelButton.ConfurmPanel(2)"), "the map again")
    level_two_open(game, d)


def level_two_open(game, d):
    """The end of a first session: on the map in dump d, level 2's button is open; and once the
    game has quit, the save on disk opens level 2 and no further."""
    game.screenshot("map-level-2")
    second = d["LevelButton"][1]
    if not (second["isActive"] and second["interactable"] and second["levelText"] == "2"):
        raise Failed("level 2's button is not open on the map: %s" % second)
    game.quit()
    saved = subprocess.run([game.exe, "save", "dump", os.path.join(game.data, "vardel.dat")],
                           capture_output=True, text=True, timeout=WAIT)
    if saved.returncode != 0 or json.loads(saved.stdout)["isActive"][:3] != [True, True, False]:
        raise Failed("the save on disk does not open level 2 alone: %s" % (saved.stdout[:200] + saved.stderr))


def run(play, what):
    """Plays `play(game)` in a fresh game from the command line's program, png checker and
    folder; on a fault, prints it with the game's last log lines. The exit status."""
    exe, png_check, out = sys.argv[1:4]
    subprocess.run(["rm", "-rf", out], check=True)
    os.makedirs(out)
    game = Game(exe, png_check, out)
    try:
        game.start()
        play(game)
    except Failed as fault:
        game.close()
        with open(os.path.join(out, "log.txt")) as log:
            sys.stderr.write("the game's last log lines:\n" + "".join(log.readlines()[-15:]))
        print("FAILED: %s (see %s)" % (fault, out), file=sys.stderr)
        return 1
    finally:
        game.close()
    print("%s passed in %.1f s, %d screenshots" % (what, time.monotonic() - game.started, game.shots))
    return 0


if __name__ == "__main__":
    sys.exit(run(journey, "journey"))
