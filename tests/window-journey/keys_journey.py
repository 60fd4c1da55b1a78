#!/usr/bin/env python3
"""A new player's first session in the real window, played with the keyboard alone.

Usage: keys_journey.py GAME PNG_CHECK OUT_DIR  (under an X display, e.g. xvfb-run)

The same road as journey.py (the title, the hub, the tutorial declined, the map, level 1 won,
level 2 open on the map and on disk), but every press is an X key event from xdotool: the arrows
move the focus ring to the button wanted and Return presses it; on the board the arrows move the
cell cursor, Return lifts a piece and an arrow swaps it. The driver reads where the focus is from
the state dump, as a player reads the ring on the screen.
"""
import sys
import time

from journey import (SCREEN_H, SCREEN_W, BATTLE, Failed, best_swap, board_state, level_two_open, run, scene,
                     settled, shown, xdotool)

MAX_STEPS = 40  # arrow presses to reach one control


def key(game, name):
    """One key, pressed and let go, then a frame of the game's later than any seen."""
    xdotool("key", "--delay", 20, name)
    return game.dump()


def centre_of(d, name):
    o = next((o for o in d["objects"] if o["name"] == name and o["active"]), None)
    return o and (SCREEN_W / 2 + o["position"][0], SCREEN_H / 2 - o["position"][1])


def focus_to(game, name):
    """Arrows towards the control `name` until the ring is on it."""
    d = game.dump()
    for _ in range(MAX_STEPS):
        focus = d["focus"]
        if focus["shown"] and focus["on"] == name:
            return d
        target = centre_of(d, name)
        if not target or not focus["ring"]:
            d = key(game, "Down")  # the first key shows the ring
            continue
        x, y, w, h = focus["ring"]
        dx, dy = target[0] - (x + w / 2), target[1] - (y + h / 2)
        if abs(dy) > h / 2 and (abs(dy) >= abs(dx) or abs(dx) <= w / 2):
            d = key(game, "Down" if dy > 0 else "Up")
        else:
            d = key(game, "Right" if dx > 0 else "Left")
    raise Failed("the focus did not reach %s in %d steps (it is on %s)" % (name, MAX_STEPS, d["focus"]["on"]))


def press(game, name, then, what):
    focus_to(game, name)
    xdotool("key", "Return")
    return game.until(then, what)


def cursor_to(game, c, r):
    d = game.dump()
    for _ in range(MAX_STEPS):
        cursor = d["BoardCursor"]
        if d["focus"]["on"] != "Board" or not d["focus"]["shown"]:
            d = key(game, "Down")
            continue
        if (cursor["colum"], cursor["row"]) == (c, r):
            return d
        if cursor["colum"] != c:
            d = key(game, "Right" if c > cursor["colum"] else "Left")
        else:
            d = key(game, "Up" if r > cursor["row"] else "Down")
    raise Failed("the cursor did not reach (%d, %d)" % (c, r))


def play_battle(game):
    """Makes the best swap by keys whenever the board takes a move, until the battle is over."""
    until = time.monotonic() + BATTLE
    swaps = missed = 0
    while time.monotonic() < until:
        d = game.until(lambda d: settled(d) or board_state(d) in ("win", "lose"), "the board to take a move")
        if board_state(d) != "move":
            return d, swaps
        score, c, r, dc, dr = best_swap(d["_Board"])
        if score == 0:
            continue
        cursor_to(game, c, r)
        d = key(game, "Return")
        if not d["BoardCursor"]["picked"]:
            missed += 1
            continue
        xdotool("key", "Right" if dc else "Up")
        try:
            game.until(lambda d: board_state(d) != "move", "the swap", 3)
            swaps += 1
            missed = 0
        except Failed:
            missed += 1
        if missed == 5:
            raise Failed("five swaps in a row left the board as it was")
    raise Failed("the battle was not over after %.0f s and %d swaps" % (BATTLE, swaps))


def journey(game):
    game.until(scene("Splash", "MainScene.PlayOne"), "the title")
    # The key events go to the window with the input focus, as a desktop gives it the one clicked.
    xdotool("windowfocus", "--sync", game.window)
    press(game, "MainScene.PlayOne", scene("Main", "Tutorial.OneStep"), "the hub with its tutorial")
    press(game, "Tutorial.OneStep", shown("Tutorial.OffTutorial"), "the tutorial's offer")
    d = press(game, "Tutorial.OffTutorial", lambda d: not shown("Tutorial.OffTutorial")(d), "the tutorial declined")
    if d["SaveData"]["tutorial"] is not True:
        raise Failed("declining the tutorial did not end it in the save record")
    d = focus_to(game, "MainScene.BattleGet")
    game.screenshot("hub-focus")
    xdotool("key", "Return")
    game.until(shown("LevelButton.ConfurmPanel(1)"), "the map")
    # Escape closes the map and the focus is back on the button that opened it.
    xdotool("key", "Escape")
    game.until(lambda d: not shown("LevelButton.ConfurmPanel(1)")(d) and d["focus"]["on"] == "MainScene.BattleGet",
               "the map closed by Escape")
    xdotool("key", "KP_Enter")
    game.until(shown("LevelButton.ConfurmPanel(1)"), "the map again")
    press(game, "LevelButton.ConfurmPanel(1)", shown("ConfurmPanel.PlayOne"), "level 1's panel")
    press(game, "ConfurmPanel.PlayOne", scene("hello", "FadePanelController.OK"), "the battle's start panel")
    press(game, "FadePanelController.OK", shown("Tutorial.HelloAttTutorial"), "the battle's tutorial")
    press(game, "Tutorial.HelloAttTutorial", shown("Tutorial.HelloAttTutorialQuit"), "the tutorial's last page")
    press(game, "Tutorial.HelloAttTutorialQuit", lambda d: not shown("Tutorial.HelloAttTutorialQuit")(d),
          "the tutorial closed")
    d = game.until(lambda d: board_state(d) == "move" and d["focus"]["on"] == "Board", "the board's cursor")
    d = cursor_to(game, 3, 3)
    key(game, "Return")
    game.until(lambda d: d["BoardCursor"]["picked"], "a lifted piece")
    game.screenshot("board-cursor")
    key(game, "Escape")
    game.until(lambda d: not d["BoardCursor"]["picked"], "the piece put down")

    d, swaps = play_battle(game)
    print("battle over after %d swaps by keys, at %.1f s of game time: %s, Hephaistos at %s hit points" %
          (swaps, d["time"], board_state(d), d["HephaistosScripts"]["HP"]))
    if board_state(d) != "win":
        raise Failed("the first battle was lost")
    d = game.until(shown("BackToSplash.WinOK"), "the win panel")
    if shown("BackToSplash.LoseOK")(d) or d["HephaistosScripts"]["HP"] <= 0:
        raise Failed("Hephaistos fell after the battle was won (board %s)" % board_state(d))
    d = press(game, "BackToSplash.WinOK", scene("Main", "MainScene.BattleGet"), "the hub again")
    if d["SaveData"]["isActive"][1] is not True:
        raise Failed("the save record does not open level 2")
    d = press(game, "MainScene.BattleGet", shown("LevelButton.ConfurmPanel(2)"), "the map again")
    level_two_open(game, d)


if __name__ == "__main__":
    sys.exit(run(journey, "keyboard journey"))
