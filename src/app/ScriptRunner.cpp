#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <numbers>
#include <ostream>

#include "app/Expect.h"
#include "engine/Dump.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"

namespace app {

namespace {
constexpr float kFrame = 1.f / 60.f;
constexpr int kMaxFrames = 60 * 60 * 60 * 24;  // one command runs at most a day of game time

bool ParseInt(const std::string& s, int& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

bool ParseFloat(const std::string& s, float& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(out);
}

bool SwipeAngle(const std::string& dir, float& degrees) {
  if (dir == "right") degrees = 0;
  else if (dir == "up") degrees = 90;
  else if (dir == "left") degrees = 180;
  else if (dir == "down") degrees = -90;
  else return ParseFloat(dir, degrees);
  return true;
}
}  // namespace

bool ScriptRunner::Tokenize(const std::string& line, std::vector<Token>& tokens) {
  tokens.clear();
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n || line[i] == '#') break;
    Token t;
    t.begin = i;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      t.text = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    t.end = i;
    tokens.push_back(std::move(t));
  }
  return true;
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  name_ = scriptName;
  std::string text;
  int line = 0;
  while (std::getline(script, text)) {
    ++line;
    if (int status = RunLine(text, line)) return status;
    if (engine_.quitRequested()) break;
  }
  return 0;
}

int ScriptRunner::Fail(int line, const std::string& message) {
  err_ << name_ << ":" << line << ": " << message << "\n";
  return 2;
}

void ScriptRunner::Frames(int n) {
  for (int i = 0; i < n && !engine_.quitRequested(); ++i) {
    engine_.Frame(kFrame);
    if (onFrame_) onFrame_();
  }
}

engine::Vector2 ScriptRunner::ToScreen(float x, float y, bool screen) const {
  return screen ? engine::Vector2{x, y} : engine_.WorldToScreen({x, y, 0});
}

int ScriptRunner::RunLine(const std::string& text, int line) {
  std::vector<Token> tokens;
  if (!Tokenize(text, tokens)) return Fail(line, "unclosed quote");
  if (tokens.empty()) return 0;
  const std::string& cmd = tokens[0].text;
  size_t argc = tokens.size() - 1;
  auto arg = [&](size_t i) -> const std::string& { return tokens[i + 1].text; };
  auto usage = [&](const char* form) { return Fail(line, std::string("usage: ") + form); };

  if (cmd == "frames") {
    int n;
    if (argc != 1 || !ParseInt(arg(0), n) || n < 0 || n > kMaxFrames) return usage("frames N (0 to 5184000)");
    Frames(n);
  } else if (cmd == "seconds") {
    float s;
    if (argc != 1 || !ParseFloat(arg(0), s) || s < 0 || s * 60 > kMaxFrames) return usage("seconds S (0 to 86400)");
    Frames(static_cast<int>(std::lround(s * 60)));
  } else if (cmd == "scene") {
    if (argc != 1) return usage("scene NAME");
    if (!engine_.HasScene(arg(0))) return Fail(line, "unknown scene " + arg(0));
    engine_.LoadSceneNow(arg(0));
  } else if (cmd == "setting") {
    int v;
    if (argc != 2 || !ParseInt(arg(1), v)) return usage("setting KEY VALUE");
    engine_.settings.SetInt(arg(0), v);
  } else if (cmd == "press" || cmd == "release" || cmd == "move" || cmd == "tap") {
    float x, y;
    bool screen = argc == 3 && arg(2) == "screen";
    if ((argc != 2 && !screen) || !ParseFloat(arg(0), x) || !ParseFloat(arg(1), y))
      return usage("press|release|move|tap X Y [screen]");
    engine::Vector2 at = ToScreen(x, y, screen);
    if (cmd == "press" || cmd == "tap") engine_.input.Press(at);
    else if (cmd == "release") engine_.input.Release(at);
    else engine_.input.Move(at);
    Frames(1);
    if (cmd == "tap") {
      engine_.input.Release(at);
      Frames(1);
    }
  } else if (cmd == "swipe") {
    int c, r;
    float degrees, distance = 1.5f;
    if ((argc != 3 && argc != 4) || !ParseInt(arg(0), c) || !ParseInt(arg(1), r) || !SwipeAngle(arg(2), degrees) ||
        (argc == 4 && !ParseFloat(arg(3), distance)))
      return usage("swipe C R DIR [DIST]");
    float rad = degrees * std::numbers::pi_v<float> / 180.f;
    engine::Vector2 from = ToScreen(static_cast<float>(c), static_cast<float>(r), false);
    engine::Vector2 to = ToScreen(static_cast<float>(c) + distance * std::cos(rad),
                                  static_cast<float>(r) + distance * std::sin(rad), false);
    engine_.input.Press(from);
    Frames(1);
    engine_.input.Release(to);
    Frames(1);
  } else if (cmd == "click") {
    bool optional = argc == 2 && arg(1) == "optional";
    if (argc != 1 && !optional) return usage("click NAME [optional]");
    engine::GameObject* button = nullptr;
    engine_.ForEachObject([&](engine::GameObject& o) {
      if (!button && o.name == arg(0) && o.activeInHierarchy() && o.GetComponent<engine::Button>()) button = &o;
    });
    if (!button) return optional ? 0 : Fail(line, "no active button " + arg(0));
    engine::Vector3 p = button->transform.position();
    engine::Vector2 at = engine_.IsOnCanvas(*button) ? engine::Engine::CanvasToScreen(p) : engine_.WorldToScreen(p);
    engine::GameObject* hit = engine_.PointerTargetAt(at);
    if (hit != button)
      return Fail(line, "button " + arg(0) + " is covered by " + (hit ? hit->name : std::string("nothing")));
    engine_.input.Press(at);
    Frames(1);
    engine_.input.Release(at);
    Frames(1);
  } else if (cmd == "key") {
    if (argc != 1) return usage("key NAME");
    engine_.input.keysPressed.insert(arg(0));
    Frames(1);
  } else if (cmd == "hold") {
    int n = 0;
    bool edge = argc == 2 && (arg(1) == "down" || arg(1) == "up");
    if (argc != 2 || (!edge && (!ParseInt(arg(1), n) || n < 0 || n > kMaxFrames)))
      return usage("hold NAME N | hold NAME down|up");
    // `down` and `up` run no frame: the button stays as they leave it for the commands after.
    if (edge) {
      if (arg(1) == "down") engine_.input.buttonsHeld.insert(arg(0));
      else engine_.input.buttonsHeld.erase(arg(0));
      return 0;
    }
    engine_.input.buttonsHeld.insert(arg(0));
    Frames(n);
    engine_.input.buttonsHeld.erase(arg(0));
  } else if (cmd == "pause" || cmd == "resume") {
    if (argc != 0) return usage("pause | resume");
    engine_.SetApplicationPaused(cmd == "pause");
  } else if (cmd == "dump") {
    if (argc > 1) return usage("dump [FILE]");
    std::string json = engine::StateDump(engine_, true).dump(1);
    if (argc == 0) {
      out_ << json << "\n";
    } else {
      std::ofstream file(arg(0), std::ios::binary | std::ios::trunc);
      file << json << "\n";
      if (!file.good()) return Fail(line, "cannot write " + arg(0));
    }
  } else if (cmd == "expect") {
    if (argc < 3) return usage("expect PATH OP VALUE");
    std::string value = text.substr(tokens[3].begin);
    size_t comment = value.find(" #");
    if (comment != std::string::npos && value.find('"') == std::string::npos) value.resize(comment);
    auto result = CheckExpectation(engine::StateDump(engine_, false), arg(0), arg(1), value);
    if (result.status == ExpectResult::Status::Malformed) return Fail(line, result.message);
    if (result.status == ExpectResult::Status::Failed) {
      err_ << name_ << ":" << line << ": expect failed: " << result.message << "\n  " << text << "\n";
      return 1;
    }
  } else if (cmd == "screenshot") {
    if (argc != 1) return usage("screenshot FILE");
    std::string error;
    if (!platform_.Screenshot(engine::BuildDrawList(engine_), arg(0), error))
      err_ << name_ << ":" << line << ": screenshot: " << error << "\n";
  } else {
    return Fail(line, "unknown command " + cmd);
  }
  return 0;
}

}  // namespace app
