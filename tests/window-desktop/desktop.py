#!/usr/bin/env python3
"""The window as a desktop keeps it: where the player left it, and a battle held behind another window.

Usage: desktop.py GAME PNG_CHECK OUT_DIR  (under an X display, e.g. xvfb-run)

Played from outside the game with xdotool, as journey.py plays a new player's session:
- the window resized, moved and closed (from behind another window: it saves and quits) opens
  again there; a fullscreen window keeps that place as
  the one it goes back to; a stored place far off the screen opens on the screen, no larger than it;
- in a god battle whose god's timer runs, another window takes the focus for 5 s: no frame runs,
  the god's timer stands, nothing pauses or saves; with the focus back the timer runs again, and a
  battle menu that stopped the clock keeps it stopped.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window-journey"))
from journey import Failed, Game, WAIT, board_state, shown, world_to_screen, xdotool  # noqa: E402

SCREEN = (1280, 1024)  # the virtual display's size (CMakeLists.txt)
HELD = 5.0             # seconds behind another window
games = []             # every game started, ended whatever happens
PLACE = {"Window X": 120, "Window Y": 60, "Window Width": 430, "Window Height": 760}


def geometry(game):
    g = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", game.window).split())
    return {"Window X": int(g["X"]), "Window Y": int(g["Y"]), "Window Width": int(g["WIDTH"]),
            "Window Height": int(g["HEIGHT"])}


def settings(data):
    with open(os.path.join(data, "settings.json")) as f:
        return json.load(f)


def stored(place):
    return lambda d: all(d["settings"].get(key) == value for key, value in place.items())


def start(exe, png_check, out, data, *args):
    game = Game(exe, png_check, out, ("--seed", "1", "--lang", "en", *args), data)
    games.append(game)
    game.start()
    xdotool("windowfocus", "--sync", game.window)  # as a desktop gives a new window the focus
    return game


def window_place(exe, png_check, out):
    data = os.path.join(out, "data")
    game = start(exe, png_check, os.path.join(out, "first"), data, "--scene", "Main")
    xdotool("windowsize", "--sync", game.window, PLACE["Window Width"], PLACE["Window Height"])
    xdotool("windowmove", "--sync", game.window, PLACE["Window X"], PLACE["Window Y"])
    game.until(stored(PLACE), "the window's new place in the stored settings")
    # Closed from behind another window, in the hub: it quits at once and saves as it goes.
    save = os.path.join(data, "vardel.dat")
    other = OtherWindow()
    try:
        time.sleep(0.5)
        written = os.stat(save).st_mtime_ns if os.path.exists(save) else None
        game.quit()
    finally:
        other.close()
    game.close()
    if not os.path.exists(save) or os.stat(save).st_mtime_ns == written:
        raise Failed("the game closed behind another window did not save")

    game = start(exe, png_check, os.path.join(out, "second"), data, "--scene", "Main")
    if geometry(game) != PLACE:
        raise Failed("the window opened at %s, not where it was left: %s" % (geometry(game), PLACE))
    xdotool("key", "F11")
    game.until(lambda d: d["settings"].get("Fullscreen") == 1, "the stored fullscreen")
    game.quit()
    game.close()
    if not stored(PLACE)({"settings": settings(data)}):
        raise Failed("a fullscreen window lost the place it goes back to: %s" % settings(data))

    far = {"Window X": -5000, "Window Y": 9000, "Window Width": 4000, "Window Height": 6000, "Fullscreen": 0}
    with open(os.path.join(data, "settings.json"), "w") as f:
        json.dump(far, f)
    game = start(exe, png_check, os.path.join(out, "far"), data, "--scene", "Main")
    g = geometry(game)
    x, y, w, h = g["Window X"], g["Window Y"], g["Window Width"], g["Window Height"]
    if not (0 <= x and 0 <= y and x + w <= SCREEN[0] and y + h <= SCREEN[1]):
        raise Failed("a place off the screen opened at %s, not on the %dx%d screen" % (g, *SCREEN))
    game.quit()
    game.close()
    print("the window came back at %s, and a place off the screen opened at %s" % (PLACE, g))


class OtherWindow:
    """Another program's window, which takes the focus from the game."""

    def __init__(self):
        self.proc = subprocess.Popen(["xev", "-geometry", "200x200+1000+700"], stdout=subprocess.DEVNULL)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Event Tester$").split()[0]
        xdotool("windowfocus", "--sync", self.window)

    def close(self):
        self.proc.kill()
        self.proc.wait()


def timer(d):
    return d["Ares"]["timerAtt"]


def behind_another_window(game, seconds):
    """The state just after another window took the focus and `seconds` later; the focus then back."""
    other = OtherWindow()
    try:
        time.sleep(1)  # the window system tells the game of the focus a moment late
        before = game.dump_now()
        time.sleep(seconds)
        after = game.dump_now()
    finally:
        other.close()
    xdotool("windowfocus", "--sync", game.window)
    return before, after


def next_frame(game, frame):
    """The first state past `frame`: the game hears of the focus back a moment after the window
    system gives it, and a dump asked for before that is of the frame it held at."""
    return game.wait_for(lambda: (lambda d: d if d["frame"] > frame else None)(game.dump_now()),
                         "a frame with the focus back")


def held_battle(exe, png_check, out):
    data = os.path.join(out, "data")
    os.makedirs(data)
    subprocess.run([exe, "save", "from-json", "tests/scenarios/battle/saves/ares.json",
                    os.path.join(data, "vardel.dat")], check=True, capture_output=True, timeout=WAIT)
    game = start(exe, png_check, os.path.join(out, "battle"), data, "--scene", "hello",
                 "--world", "tests/worlds/battle/five_throws.json")
    game.click("FadePanelController.OK", lambda d: d["SoundManager"]["fightSound"]["isPlaying"], "the battle begun")
    # A line of swords (the level's set-up), which starts the god's timer. The start panel may
    # still be fading out over the board and take the first press.
    for _ in range(5):
        d = game.until(lambda d: board_state(d) == "move", "the board")
        game.press([world_to_screen(d["camera"], 4 - 0.5 * i, 6) for i in range(4)])
        try:
            d = game.until(lambda d: d["_Board"]["EnemyAttac"] and timer(d) < 6.5, "the god's timer running", 3)
            break
        except Failed:
            pass
    else:
        raise Failed("five swipes did not start the god's timer")

    before, after = behind_another_window(game, HELD)
    if (after["frame"], after["time"], timer(after)) != (before["frame"], before["time"], timer(before)):
        raise Failed("behind another window for %.0f s the battle ran on: frame %d to %d, the god's timer %.3f to %.3f"
                     % (HELD, before["frame"], after["frame"], timer(before), timer(after)))
    if before["time"] - d["time"] > 1.5:
        raise Failed("the battle ran %.1f s of game time after the focus went" % (before["time"] - d["time"]))
    next_frame(game, after["frame"])
    back = game.until(lambda d: abs(timer(d) - timer(after)) > 0.1, "the god's timer again")
    log = back["log"]
    if "ApplicationPause" in log or log.count("saved") != d["log"].count("saved") or back["timeScale"] != 1:
        raise Failed("the focus away paused or saved the game or changed its clock: %s, clock at %s"
                     % (log[-10:], back["timeScale"]))

    game.click("Tutorial.MenuPanel", lambda d: d["timeScale"] == 0, "the battle menu, which stops the clock")
    _, after = behind_another_window(game, 1)
    menu = next_frame(game, after["frame"])
    if menu["timeScale"] != 0 or timer(menu) != timer(after):
        raise Failed("the focus back started the clock that the battle menu stopped: %s" % menu["timeScale"])
    game.quit()
    game.close()
    print("behind another window for %.0f s the god's timer stood at %.3f; with the focus back it ran to %.3f"
          % (HELD, timer(before), timer(back)))


def main():
    exe, png_check, out = sys.argv[1:4]
    subprocess.run(["rm", "-rf", out], check=True)
    for check in (window_place, held_battle):
        part = os.path.join(out, check.__name__)
        os.makedirs(part)
        try:
            check(exe, png_check, part)
        except Failed as fault:
            print("FAILED: %s (see %s)" % (fault, part), file=sys.stderr)
            return 1
        finally:
            for game in games:
                game.close()
    print("desktop checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
