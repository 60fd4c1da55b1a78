/*
 * Holds the table of script commands and the handlers it points to. A handler parses its
 * arguments, changes the engine's input or state, and in many cases runs frames so that the game
 * sees the change before the next command. Zero lets the script go on; Usage and Fail give 2, and
 * a failed expectation gives 1. Pointer commands put input in place before the frame that is to
 * see it, so the order of those calls matters.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <ostream>

#include "app/Expect.h"
#include "app/ScriptRunner.h"
#include "engine/DrawList.h"
#include "engine/Dump.h"
#include "engine/FloatText.h"
#include "engine/Graphics.h"
#include "engine/JsonText.h"
#include "engine/Utf8.h"

namespace app {

namespace {
// 60 frames a second for 24 hours is 5184000, the limit shown in the help for `frames`; `seconds`
// reaches it at 86400.
constexpr int kMaxFrames = 60 * 60 * 60 * 24;  // one command runs at most a day of game time

// The whole string has to be a number: from_chars stops at the first character that does not fit,
// so "12x" is refused by the pointer check. An empty string, a leading plus and a value too large
// for int are refused too.
bool ParseInt(const std::string& s, int& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

bool ParseFloat(const std::string& s, float& out) { return engine::ReadFloat(s, out); }

// Angles run from 0 at right towards 90 at up, so a positive sine raises the row. A word that is
// no direction is tried as a number of degrees.
bool SwipeAngle(const std::string& dir, float& degrees) {
  if (dir == "right")
    degrees = 0;
  else if (dir == "up")
    degrees = 90;
  else if (dir == "left")
    degrees = 180;
  else if (dir == "down")
    degrees = -90;
  else
    return ParseFloat(dir, degrees);
  return true;
}

const char* const kPointerUsage = "press|release|move|tap X Y [screen]";
const char* const kPauseUsage = "pause | resume";
}  // namespace

// Built once and kept for the life of the program, since FindCommand hands out pointers into it.
// Rows may share a handler, which then tells them apart by the name in the call. The numbers are
// the fewest and most arguments; a last string, where given, replaces the form in the usage
// message.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
  using S = ScriptRunner;
  static const std::vector<Command> commands = {
      {"scene", "NAME", 1, 1, &S::SceneCommand, "change to a scene at once, as a scene change does"},
      {"setting", "KEY VALUE", 2, 2, &S::SettingCommand, "store an integer setting (a key with spaces is quoted)"},
      {"frames", "N (0 to 5184000)", 1, 1, &S::FramesCommand, "run N frames"},
      {"seconds", "S (0 to 86400)", 1, 1, &S::SecondsCommand, "run round(S * 60) frames: S seconds of game time"},
      {"press", "X Y [screen]", 2, 3, &S::PointerCommand,
       "pointer down at a point, one frame (world units; screen pixels with `screen`)", kPointerUsage},
      {"release", "X Y [screen]", 2, 3, &S::PointerCommand, "pointer up at a point, one frame", kPointerUsage},
      {"move", "X Y [screen]", 2, 3, &S::PointerCommand, "pointer moves with no button change, one frame",
       kPointerUsage},
      {"tap", "X Y [screen]", 2, 3, &S::PointerCommand, "press and release at a point, one frame apart", kPointerUsage},
      {"swipe", "C R DIR [DIST]", 3, 4, &S::SwipeCommand,
       "press on cell (C, R), release DIST (default 1.5) toward DIR (right, up, left, down or degrees) a frame later"},
      {"click", "NAME [optional]", 1, 2, &S::ClickCommand,
       "press and release on the active button NAME; with `optional`, no such button is no fault"},
      {"key", "NAME", 1, 1, &S::KeyCommand, "a key pressed for one frame (space, escape, ...)"},
      {"hold", "NAME N | NAME down|up", 2, 2, &S::HoldCommand,
       "a named input button held for N frames, or down / up from now on with no frame run",
       "hold NAME N | hold NAME down|up"},
      {"pad", "BUTTON down|up", 2, 2, &S::PadCommand,
       "a game controller's button (a, b, start, dpup, ...) goes down or up, one frame"},
      {"pad-axis", "AXIS VALUE", 2, 2, &S::PadAxisCommand,
       "a game controller's axis (leftx, lefty, ...) moves to VALUE (-1 to 1, y down; 0 at rest), one frame"},
      {"pause", "", 0, 0, &S::PauseCommand, "the app goes to the background", kPauseUsage},
      {"resume", "", 0, 0, &S::PauseCommand, "the app comes back from the background", kPauseUsage},
      {"dump", "[FILE]", 0, 1, &S::DumpCommand, "the state as JSON, to standard output or FILE"},
      {"expect", "PATH OP VALUE", 3, kAnyCount, &S::ExpectCommand,
       "check a fresh dump (OP: == != < <= > >= has lacks); a failed check exits 1"},
      {"screenshot", "FILE", 1, 1, &S::ScreenshotCommand,
       "the current frame as a PNG; a relative FILE under --screenshot-dir"},
  };
  return commands;
}

// A command without arguments gives its bare name, with no trailing space.
std::string ScriptRunner::Command::form() const { return *args ? std::string(name) + " " + args : name; }

void ScriptRunner::WriteHelp(std::ostream& out) {
  // The longest form sets the column, and the help text starts two spaces after it.
  size_t width = 0;
  for (const Command& c : Commands()) width = std::max(width, c.form().size());
  for (const Command& c : Commands()) {
    std::string form = c.form();
    out << form << std::string(width + 2 - form.size(), ' ') << c.help << "\n";
  }
}

int ScriptRunner::FramesCommand(const Call& call) {
  int n;
  // The parse comes first because `n` holds nothing until it succeeds.
  if (!ParseInt(call.arg(0), n) || n < 0 || n > kMaxFrames) return Usage(call);
  Frames(n);
  return 0;
}

int ScriptRunner::SecondsCommand(const Call& call) {
  float s;
  // Checked as a float before the conversion to int, which could not hold a huge value. For
  // example, 0.5 gives 30 frames, and 0.02 gives 1.2, rounded to 1.
  if (!ParseFloat(call.arg(0), s) || s < 0 || s * 60 > kMaxFrames) return Usage(call);
  Frames(static_cast<int>(std::lround(s * 60)));
  return 0;
}

int ScriptRunner::SceneCommand(const Call& call) {
  if (!engine_.HasScene(call.arg(0))) return Fail(call.line, "unknown scene " + call.arg(0));
  engine_.LoadSceneNow(call.arg(0));
  return 0;
}

int ScriptRunner::SettingCommand(const Call& call) {
  int v;
  if (!ParseInt(call.arg(1), v)) return Usage(call);
  // The key goes into settings.json and the state dump, which hold only UTF-8.
  if (!engine::IsUtf8(call.arg(0))) return Fail(call.line, "the setting key is not UTF-8 text");
  engine_.settings.SetInt(call.arg(0), v);
  return 0;
}

int ScriptRunner::PointerCommand(const Call& call) {
  float x, y;
  // A third argument can only be the word `screen`; anything else is a usage error, not a world
  // position.
  bool screen = call.argc() == 3;
  if ((screen && call.arg(2) != "screen") || !ParseFloat(call.arg(0), x) || !ParseFloat(call.arg(1), y))
    return Usage(call);
  const std::string& cmd = call.name();
  engine::Vector2 at = ToScreen(x, y, screen);
  if (cmd == "press" || cmd == "tap")
    engine_.input.Press(at);
  else if (cmd == "release")
    engine_.input.Release(at);
  else
    engine_.input.Move(at);
  Frames(1);
  // The press has had a frame of its own by now, so the game sees the button down before it comes
  // up.
  if (cmd == "tap") {
    engine_.input.Release(at);
    Frames(1);
  }
  return 0;
}

int ScriptRunner::SwipeCommand(const Call& call) {
  int c, r;
  float degrees, distance = 1.5f;
  if (!ParseInt(call.arg(0), c) || !ParseInt(call.arg(1), r) || !SwipeAngle(call.arg(2), degrees) ||
      (call.argc() == 4 && !ParseFloat(call.arg(3), distance)))
    return Usage(call);
  // For `swipe 2 3 up` the angle is 90 degrees, so the cosine is about 0 and the sine 1: the press
  // is at (2, 3) and the release at (2, 4.5). The offset is added in world units, before the
  // conversion to screen pixels.
  float rad = degrees * std::numbers::pi_v<float> / 180.f;
  engine::Vector2 from = ToScreen(static_cast<float>(c), static_cast<float>(r), false);
  engine::Vector2 to = ToScreen(static_cast<float>(c) + distance * std::cos(rad),
                                static_cast<float>(r) + distance * std::sin(rad), false);
  engine_.input.Press(from);
  Frames(1);
  engine_.input.Release(to);
  Frames(1);
  return 0;
}

int ScriptRunner::ClickCommand(const Call& call) {
  bool optional = call.argc() == 2;
  if (optional && call.arg(1) != "optional") return Usage(call);
  const std::string& name = call.arg(0);
  engine::GameObject* button = nullptr;
  // The first match in the engine's visiting order wins; later objects with the same name are
  // passed over.
  engine_.ForEachObject([&](engine::GameObject& o) {
    if (!button && o.name == name && o.activeInHierarchy() && o.GetComponent<engine::Button>()) button = &o;
  });
  if (!button) return optional ? 0 : Fail(call.line, "no active button " + name);
  engine::Vector3 p = button->transform.position();
  // Canvas objects and world objects keep positions in different spaces, so each kind has its own
  // way to the screen.
  engine::Vector2 at = engine_.IsOnCanvas(*button) ? engine::Engine::CanvasToScreen(p) : engine_.WorldToScreen(p);
  // The click is sent only if the pointer would land on this very object. `optional` excuses a
  // button that is absent, not one that is covered.
  engine::GameObject* hit = engine_.PointerTargetAt(at);
  if (hit != button)
    return Fail(call.line, "button " + name + " is covered by " + (hit ? hit->name : std::string("nothing")));
  engine_.input.Press(at);
  Frames(1);
  engine_.input.Release(at);
  Frames(1);
  return 0;
}

int ScriptRunner::KeyCommand(const Call& call) {
  engine_.input.keysPressed.insert(call.arg(0));
  Frames(1);
  return 0;
}

int ScriptRunner::HoldCommand(const Call& call) {
  const std::string &name = call.arg(0), &how = call.arg(1);
  int n = 0;
  bool edge = how == "down" || how == "up";
  if (!edge && (!ParseInt(how, n) || n < 0 || n > kMaxFrames)) return Usage(call);
  // `down` and `up` run no frame: the button stays as they leave it for the commands after.
  if (edge) {
    if (how == "down")
      engine_.input.buttonsHeld.insert(name);
    else
      engine_.input.buttonsHeld.erase(name);
    return 0;
  }
  // Held before the first frame and let go after the last, so all N frames see it. With N of 0 no
  // frame runs. The release also ends an earlier `hold NAME down` of the same name.
  engine_.input.buttonsHeld.insert(name);
  Frames(n);
  engine_.input.buttonsHeld.erase(name);
  return 0;
}

int ScriptRunner::PadCommand(const Call& call) {
  const std::string& how = call.arg(1);
  if (how == "down")
    engine_.input.PadDown(call.arg(0));
  else if (how == "up")
    engine_.input.PadUp(call.arg(0));
  else
    return Usage(call);
  Frames(1);
  return 0;
}

int ScriptRunner::PadAxisCommand(const Call& call) {
  float value;
  // Both ends of the range are allowed.
  if (!ParseFloat(call.arg(1), value) || value < -1 || value > 1) return Usage(call);
  engine_.input.PadAxis(call.arg(0), value);
  Frames(1);
  return 0;
}

int ScriptRunner::PauseCommand(const Call& call) {
  // Runs no frame itself; `frames` or another command has to follow for time to pass.
  engine_.SetApplicationPaused(call.name() == "pause");
  return 0;
}

int ScriptRunner::DumpCommand(const Call& call) {
  std::string json = engine::JsonText(engine::StateDump(engine_, true), 1);
  if (call.argc() == 0) {
    out_ << json << "\n";
    return 0;
  }
  // Any file the script names, a pipe or a terminal too, so written in place; a full disk shows
  // only when the buffer goes out at close.
  std::ofstream file(call.arg(0), std::ios::binary | std::ios::trunc);
  file << json << "\n";
  file.close();
  return file ? 0 : Fail(call.line, "cannot write " + call.arg(0));
}

int ScriptRunner::ExpectCommand(const Call& call) {
  // Taken from the raw line at the fourth token, so the value keeps its spaces and quotes. In
  // `expect a.b == 3 # note` it starts as "3 # note" and is cut to "3". A value with a quote in it
  // is left whole, because the " #" may belong to the string.
  std::string value = call.text.substr(call.tokens[3].begin);
  size_t comment = value.find(" #");
  if (comment != std::string::npos && value.find('"') == std::string::npos) value.resize(comment);
  auto result = CheckExpectation(engine::StateDump(engine_, false), call.arg(0), call.arg(1), value);
  // A check that cannot be made ends with 2, like other script faults, while one that is made and
  // does not hold ends with 1.
  if (result.status == ExpectResult::Status::Malformed) return Fail(call.line, result.message);
  if (result.status == ExpectResult::Status::Failed) {
    err_ << name_ << ":" << call.line << ": expect failed: " << result.message << "\n  " << call.text << "\n";
    return 1;
  }
  return 0;
}

int ScriptRunner::ScreenshotCommand(const Call& call) {
  std::string error;
  // An absolute file replaces the folder.
  std::string file = (screenshotDir_ / call.arg(0)).string();
  // A failed screenshot is reported but does not stop the script or change its status.
  if (!platform_.Screenshot(engine::BuildDrawList(engine_), file, error))
    err_ << name_ << ":" << call.line << ": screenshot: " << error << "\n";
  return 0;
}

}  // namespace app
