#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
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

  struct Command;
  // One line as its command's handler sees it.
  struct Call {
    const Command& command;
    const std::string& text;           // the whole line, a trailing comment included
    const std::vector<Token>& tokens;  // the command's name first
    int line;                          // its number in the script
    const std::string& name() const { return tokens[0].text; }
    size_t argc() const { return tokens.size() - 1; }
    const std::string& arg(size_t i) const { return tokens[i + 1].text; }
  };
  static constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();
  struct Command {
    const char* name;
    const char* args;         // as help shows them
    size_t minArgs, maxArgs;  // a count outside these is told the usage before the handler runs
    int (ScriptRunner::*run)(const Call&);
    const char* help;
    // The usage a bad line is told, where it is not the name and the args: commands that take
    // the same words share one.
    const char* usage = nullptr;
    std::string form() const;  // the name and the args
  };
  static const std::vector<Command>& Commands();
  static const Command* FindCommand(const std::string& name);
  // One line for each command: its name and args, then its help.
  static void WriteHelp(std::ostream& out);

  // Called after every frame the script runs, as a window shows it.
  void OnFrame(std::function<void()> fn) { onFrame_ = std::move(fn); }
  // Where a `screenshot` with a relative file writes it; the working folder when empty.
  void WriteScreenshotsIn(std::filesystem::path dir) { screenshotDir_ = std::move(dir); }

 private:
  void Frames(int n);
  int Fail(int line, const std::string& message);
  int Usage(const Call& call);
  engine::Vector2 ToScreen(float x, float y, bool screen) const;

  int FramesCommand(const Call& call);
  int SecondsCommand(const Call& call);
  int SceneCommand(const Call& call);
  int SettingCommand(const Call& call);
  int PointerCommand(const Call& call);
  int SwipeCommand(const Call& call);
  int ClickCommand(const Call& call);
  int KeyCommand(const Call& call);
  int HoldCommand(const Call& call);
  int PadCommand(const Call& call);
  int PadAxisCommand(const Call& call);
  int PauseCommand(const Call& call);
  int DumpCommand(const Call& call);
  int ExpectCommand(const Call& call);
  int ScreenshotCommand(const Call& call);

  engine::Engine& engine_;
  engine::Platform& platform_;
  std::ostream& out_;
  std::ostream& err_;
  std::string name_ = "script";
  std::function<void()> onFrame_;
  std::filesystem::path screenshotDir_;
};

}  // namespace app
