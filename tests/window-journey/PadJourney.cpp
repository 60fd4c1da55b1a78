// A new player's first steps in the real window with a game controller alone: SDL's virtual
// joystick, plugged in once the window is open, is read through SDL_GameController as any pad
// would be. From an empty data folder: the title, the hub's tutorial declined, the map opened and
// closed with B, level 1 by A, and on the board a match made with the cursor, the stick and the
// D-pad. The driver reads the focus from the state dump, as a player reads the ring.
//
// Usage: pad_journey DATA_DIR  (under an X display, e.g. xvfb-run; from the source folder)
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Dump.h"
#include "engine/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/Scenes.h"

namespace {

// 1200 frames, or 20 seconds of game time at 60 frames a second.
constexpr int kPatience = 60 * 20;  // frames for any one state
constexpr int kMaxSteps = 40;       // D-pad presses to reach one control

// Ends the journey from any depth; main catches it and prints the reason.
struct Failed {
  std::string what;
};

// Plays the game through the pad and sees it only through the state dump and the log. Actions such
// as Press and CursorTo are built from Tap, Push and Until, and these advance the game through
// Frames. Plug must come first, because the buttons need an open joystick.
class Journey {
 public:
  Journey(engine::Engine& engine, sdl::SdlPlatform& platform) : engine_(engine), platform_(platform) {}
  // Closes the joystick before detaching its device. The checks allow for a Plug that failed
  // halfway or never ran.
  ~Journey() {
    if (pad_) SDL_JoystickClose(pad_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
  }

  void Plug() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ < 0) throw Failed{std::string("no virtual joystick: ") + SDL_GetError()};
    // This handle is the test's own, used to set buttons and axes; the game opens the device for
    // itself when it notices it.
    pad_ = SDL_JoystickOpen(device_);
    if (!pad_) throw Failed{std::string("the virtual joystick does not open: ") + SDL_GetError()};
    // Without this wait the first presses could come before the game listens to the pad.
    Until([&](const engine::Json&) { return Logged("game controller: "); }, "the game to open the controller");
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Input is read before the frame that uses it, and the result is drawn afterwards, as one
      // turn of a game loop.
      if (platform_.Poll(engine_.input).quit) throw Failed{"the window was closed"};
      engine_.Frame(1.f / 60);
      platform_.Present(engine::BuildDrawList(engine_));
    }
  }

  engine::Json State() { return engine::StateDump(engine_, false); }

  // Returns the very state that met the condition, so a caller can read further values from it.
  // The state is tested before a frame is played, so a condition that already holds costs no time.
  engine::Json Until(const std::function<bool(const engine::Json&)>& ready, const std::string& what) {
    for (int i = 0; i < kPatience; ++i) {
      engine::Json d = State();
      if (ready(d)) return d;
      Frames(1);
    }
    throw Failed{"timed out waiting for " + what};
  }

  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, 1);
    // Held for several frames so that polling sees the button down, then released for as many so
    // that the next Tap counts as a new press.
    Frames(3);
    SDL_JoystickSetVirtualButton(pad_, button, 0);
    Frames(3);
  }

  // The stick pushed all the way and let go again.
  void Push(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(pad_, axis, value);
    Frames(3);
    SDL_JoystickSetVirtualAxis(pad_, axis, 0);
    Frames(3);
  }

  // Works on a dump already taken. Several objects may share a name; one active among them is
  // enough.
  static bool Shown(const engine::Json& d, const std::string& name) {
    for (const auto& o : d["objects"])
      if (o["name"] == name && o["active"] == true) return true;
    return false;
  }

  // Walks the focus to a control one press at a time. The state is read anew on each pass, as a
  // press may move the ring further than expected or not at all.
  void FocusTo(const std::string& name) {
    for (int i = 0; i < kMaxSteps; ++i) {
      // Waiting here lets Press be called straight after an action that opens a panel.
      engine::Json d = Until([&](const engine::Json& d) { return Shown(d, name); }, name);
      const auto& focus = d["focus"];
      if (focus["shown"] == true && focus["on"] == name) return;
      if (focus["ring"].is_null()) {
        Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press shows the ring
        continue;
      }
      // The ring is a left edge, a top edge, a width and a height in screen units, so the
      // control's canvas position is converted before the two are compared.
      float x = focus["ring"][0], y = focus["ring"][1], w = focus["ring"][2], h = focus["ring"][3];
      engine::Vector2 target;
      for (const auto& o : d["objects"])
        if (o["name"] == name && o["active"] == true)
          target = engine::Engine::CanvasToScreen({o["position"][0], o["position"][1], 0});
      float dx = target.x - (x + w / 2), dy = target.y - (y + h / 2);
      // Goes up or down when the target lies outside the ring's height and is either mostly
      // vertical or within the ring's width. With a ring of 100 x 40, a target at dx 30, dy 200
      // means down; at dx 300, dy 60 it means right, since 60 is less than 300 and 300 is more
      // than 50.
      if (std::abs(dy) > h / 2 && (std::abs(dy) >= std::abs(dx) || std::abs(dx) <= w / 2))
        Tap(dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
      else
        Tap(dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }
    throw Failed{"the focus did not reach " + name};
  }

  void Press(const std::string& name) {
    FocusTo(name);
    Tap(SDL_CONTROLLER_BUTTON_A);
  }

  // A swap that makes a line of three: the cell and the direction, right or up.
  static std::optional<std::tuple<int, int, bool>> FindSwap(const engine::Json& board) {
    int w = board["width"], h = board["heigth"];
    // Reads a cell as if (sc, sr) and (tc, tr) had changed places, by redirecting the lookup and
    // leaving the dump untouched. An empty cell gives an empty text.
    auto tag = [&](int c, int r, int sc, int sr, int tc, int tr) -> std::string {
      if (c == sc && r == sr)
        std::tie(c, r) = std::pair{tc, tr};
      else if (c == tc && r == tr)
        std::tie(c, r) = std::pair{sc, sr};
      const auto& cell = board["allDots"][c][r];
      return cell.is_null() ? "" : cell["tag"].get<std::string>();
    };
    // Right and up are enough: a swap to the left or down is the same pair seen from the other
    // cell. With A A B A in a row, swapping the third cell to the right gives A A A B, so the
    // result is column 2, that row, right.
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r)
        for (bool right : {true, false}) {
          int tc = c + (right ? 1 : 0), tr = r + (right ? 0 : 1);
          if (tc >= w || tr >= h) continue;
          // The whole board is searched after each trial swap, not just the two cells. The board
          // should therefore hold no line yet, or the first swap tried would seem to make it.
          for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
              std::string t = tag(x, y, c, r, tc, tr);
              if (t.empty()) continue;
              if (x + 2 < w && tag(x + 1, y, c, r, tc, tr) == t && tag(x + 2, y, c, r, tc, tr) == t)
                return std::tuple{c, r, right};
              if (y + 2 < h && tag(x, y + 1, c, r, tc, tr) == t && tag(x, y + 2, c, r, tc, tr) == t)
                return std::tuple{c, r, right};
            }
        }
    return std::nullopt;
  }

  // Settles the column first and then the row. Up leads to higher rows, so row 0 is at the bottom.
  void CursorTo(int c, int r) {
    for (int i = 0; i < kMaxSteps; ++i) {
      engine::Json d = State();
      int at = d["BoardCursor"]["colum"], row = d["BoardCursor"]["row"];
      // A hidden cursor is brought up by a press first; its position is compared again on the next
      // pass.
      if (d["focus"]["shown"] != true) {
        Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      } else if (at == c && row == r) {
        return;
      } else if (at != c) {
        // Sideways with the stick, up and down with the D-pad.
        Push(SDL_CONTROLLER_AXIS_LEFTX, c > at ? 32767 : -32768);
      } else {
        Tap(r > row ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      }
    }
    throw Failed{"the cursor did not reach its cell"};
  }

  // Peeking leaves the lines in the log, so main can still print them after a failure.
  bool Logged(const std::string& text) {
    for (const std::string& line : engine_.log.PeekNew())
      if (line.starts_with(text)) return true;
    return false;
  }

 private:
  // Both are borrowed and must outlive the journey.
  engine::Engine& engine_;
  sdl::SdlPlatform& platform_;
  int device_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

void Play(Journey& j) {
  j.Plug();
  // These build conditions for Until. The inner functions keep only the pointer to the name, which
  // is enough because the callers pass string literals.
  auto scene = [](const char* name) { return [name](const engine::Json& d) { return d["scene"] == name; }; };
  auto shown = [](const char* name) { return [name](const engine::Json& d) { return Journey::Shown(d, name); }; };
  j.Press("MainScene.PlayOne");
  j.Until(scene("Main"), "the hub");
  j.Press("Tutorial.OneStep");
  j.Press("Tutorial.OffTutorial");
  j.Until([](const engine::Json& d) { return d["SaveData"]["tutorial"] == true; }, "the tutorial declined");
  j.Press("MainScene.BattleGet");
  j.Until(shown("LevelButton.ConfurmPanel(1)"), "the map");
  std::cout << "the map is open\n";
  j.Tap(SDL_CONTROLLER_BUTTON_B);
  j.Until([](const engine::Json& d) { return !Journey::Shown(d, "LevelButton.ConfurmPanel(1)"); }, "the map closed");
  // Opened a second time, which also shows that closing with B left the hub usable.
  j.Press("MainScene.BattleGet");
  j.Press("LevelButton.ConfurmPanel(1)");
  j.Press("ConfurmPanel.PlayOne");
  j.Until(scene("hello"), "the battle");
  j.Press("FadePanelController.OK");
  j.Press("Tutorial.HelloAttTutorial");
  j.Press("Tutorial.HelloAttTutorialQuit");
  // The board must accept moves and hold the focus, or the search would read pieces still in
  // motion and the presses would go elsewhere.
  engine::Json d = j.Until(
      [](const engine::Json& d) { return d["_Board"]["currentState"] == "move" && d["focus"]["on"] == "Board"; },
      "the board's cursor");
  // Taken before the swap, so the check below can ask for exactly one move less.
  int moves = d["EndGameManager"]["currentCounterValue"];
  auto swap = Journey::FindSwap(d["_Board"]);
  if (!swap) throw Failed{"no swap makes a line on the first board"};
  auto [c, r, right] = *swap;
  j.CursorTo(c, r);
  j.Tap(SDL_CONTROLLER_BUTTON_A);
  // With no piece lifted, the next direction would move the cursor instead of swapping.
  if (j.State()["BoardCursor"]["picked"] != true) throw Failed{"A did not lift the piece"};
  j.Tap(right ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_UP);
  // A swap that makes no line would not satisfy this, so the wait also confirms what FindSwap
  // worked out.
  j.Until([&](const engine::Json& d) { return d["EndGameManager"]["currentCounterValue"] == moves - 1; },
          "the match to cost a move");
  std::cout << "a match made at (" << c << ", " << r << ") " << (right ? "right" : "up") << "\n";
  j.Tap(SDL_CONTROLLER_BUTTON_START);
  j.Until([](const engine::Json& d) { return d["Tutorial"]["menuPanel"]["active"] == true; }, "the battle menu");
  std::cout << "Start opened the battle menu\n";
}

}  // namespace

// Exits with 0 when the journey passed, 1 when the window did not open or a step failed, and 2 for
// wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pad_journey DATA_DIR\n";
    return 2;
  }
  // Deletes the given folder with everything in it, so that the game starts as for a new player.
  // Never pass a folder whose contents matter.
  std::filesystem::remove_all(argv[1]);
  engine::EngineOptions options;
  options.dataDir = argv[1];
  engine::Engine engine(options);
  GameConfig config;
  // Fixed, so the run does not depend on the language of the machine.
  config.language = "en";
  scenes::RegisterScenes(engine, config);
  std::string error;
  auto platform = sdl::SdlPlatform::Open(engine.log, error);
  if (!platform) {
    std::cerr << error << "\n";
    return 1;
  }
  engine.display = platform.get();
  engine.LoadSceneNow("Splash");
  int status = 0;
  {
    // The inner block ends the journey, and with it the virtual joystick, before the engine quits
    // and while the platform is still open.
    Journey journey(engine, *platform);
    try {
      Play(journey);
      std::cout << "controller journey passed in " << engine.clock.frameCount << " frames\n";
    } catch (const Failed& fault) {
      std::cerr << "FAILED: " << fault.what << "\n";
      for (const std::string& line : engine.log.PeekNew()) std::cerr << "  log: " << line << "\n";
      status = 1;
    }
  }
  // Reached after a failure too, so the engine is shut down in order either way.
  engine.Quit();
  return status;
}
