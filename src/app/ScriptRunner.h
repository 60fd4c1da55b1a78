#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace app {

// Runs script commands against the engine, as a player's input would reach it.
// Exit status: 0 when every command ran and every `expect` held, 1 at the first failed
// `expect`, 2 at the first bad line (unknown command, malformed line, unknown scene or button).
class ScriptRunner {
 public:
  ScriptRunner(engine::Engine& engine, engine::Platform& platform, std::ostream& out, std::ostream& err)
      : engine_(engine), platform_(platform), out_(out), err_(err) {}

  int Run(std::istream& script, const std::string& scriptName);
  // One command; `line` is its line number for messages.
  int RunLine(const std::string& text, int line);

  struct Token {
    std::string text;
    size_t begin = 0;  // offset in the line
    size_t end = 0;
  };
  // Words split at spaces; double quotes group a word with spaces; a word starting with '#'
  // starts a comment. Returns false on an unclosed quote.
  static bool Tokenize(const std::string& line, std::vector<Token>& tokens);

  // Called after every frame the script runs, as a window shows it.
  void OnFrame(std::function<void()> fn) { onFrame_ = std::move(fn); }

 private:
  void Frames(int n);
  int Fail(int line, const std::string& message);
  engine::Vector2 ToScreen(float x, float y, bool screen) const;

  engine::Engine& engine_;
  engine::Platform& platform_;
  std::ostream& out_;
  std::ostream& err_;
  std::string name_ = "script";
  std::function<void()> onFrame_;
};

}  // namespace app
