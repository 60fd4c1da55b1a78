/*
 * Reads a script line by line, splits each line into tokens, looks the first one up in the command
 * table and calls its handler. The first nonzero status ends the script and becomes its result,
 * while a quit by the game ends it with 0. Handlers advance time through Frames.
 */
#include "app/ScriptRunner.h"

#include <istream>
#include <ostream>

namespace app {

namespace {
constexpr float kFrame = 1.f / 60.f;
}  // namespace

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

int ScriptRunner::Usage(const Call& call) {
  const Command& c = call.command;
  return Fail(call.line, "usage: " + (c.usage ? std::string(c.usage) : c.form()));
}

void ScriptRunner::Frames(int n) {
  // Quit is checked before each frame, so a long run stops as soon as the game asks to end.
  for (int i = 0; i < n && !engine_.quitRequested(); ++i) {
    engine_.Frame(kFrame);
    if (onFrame_) onFrame_();
  }
}

engine::Vector2 ScriptRunner::ToScreen(float x, float y, bool screen) const {
  return screen ? engine::Vector2{x, y} : engine_.WorldToScreen({x, y, 0});
}

const ScriptRunner::Command* ScriptRunner::FindCommand(const std::string& name) {
  for (const Command& c : Commands())
    if (name == c.name) return &c;
  return nullptr;
}

int ScriptRunner::RunLine(const std::string& text, int line) {
  std::vector<Token> tokens;
  if (!Tokenize(text, tokens)) return Fail(line, "unclosed quote");
  if (tokens.empty()) return 0;
  const Command* command = FindCommand(tokens[0].text);
  if (!command) return Fail(line, "unknown command " + tokens[0].text);
  Call call{*command, text, tokens, line};
  // Handlers rely on this check when they index their arguments without looking at the count.
  if (call.argc() < command->minArgs || call.argc() > command->maxArgs) return Usage(call);
  return (this->*command->run)(call);
}

}  // namespace app
