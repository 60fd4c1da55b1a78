#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/Recording.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace app {

// `--record FILE`: writes what the player does as script commands that the headless runner
// plays back to the same state, frame for frame. Each frame becomes at most one command that runs
// it (`press`, `release`, `move`, `key`, `pad`, `pad-axis`, or a count of idle `frames`), after any `hold NAME
// down|up`, `pause`/`resume` and `setting` lines, which run none. The window lets through only input that
// one such command gives (IsOneStep) and holds the rest for the next frames, so the live game
// and its replay see the same input.
class Recorder {
 public:
  // Writes the start block at once. `name` is the file's name for the message on a failed write.
  Recorder(std::ostream& out, std::string name, const RecordingStart& start, engine::Log& log, std::ostream& err);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Whether `input` (as Strip leaves it) is what one command makes of the input the last frame left.
  bool IsOneStep(engine::InputState input) const;
  // Takes out what the recording cannot give: the secondary button and keys with no writable name.
  static void Strip(engine::InputState& input);

  void Paused(bool paused);
  // Just before a frame runs with `input` (stripped, and one step): records the frame.
  void Frame(const engine::InputState& input);
  // The idle frames still counted are written.
  void Finish();

  // Stored settings that change between frames are the window's doing (the player's F11), which
  // no replay would do by itself: they are recorded as `setting` lines. FrameEnded takes note
  // of the settings as a frame has left them.
  void WatchSettings(const engine::Settings& settings) { settings_ = &settings; }
  void FrameEnded();

 private:
  void WriteLine(const std::string& line);
  void FlushIdle();
  void WriteLines(const std::vector<std::string>& lines);
  std::vector<std::string> SettingLines() const;

  std::ostream& out_;
  std::string name_;
  engine::Log& log_;
  std::ostream& err_;
  bool failed_ = false;
  engine::InputState last_;  // as the previous frame left it
  int idle_ = 0;             // frames since the last written command that ran none of their own
  const engine::Settings* settings_ = nullptr;
  std::map<std::string, int> framedSettings_;
};

}  // namespace app
