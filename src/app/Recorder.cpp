/*
 * Turns a stream of per-frame input states into script lines. Frame compares each input with
 * last_, the previous input after its EndFrame, and Classify names the single command that
 * explains the difference. Frames without a command only raise idle_, which goes out as one
 * `frames` line before anything else is written. Lines that run no frame, for held buttons and
 * settings, come ahead of the command that does. Settings are compared with the copy that
 * FrameEnded took last.
 */
#include "app/Recorder.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/FloatText.h"

namespace app {

namespace {

constexpr int kMaxIdle = 60 * 60 * 60 * 24;  // the most that one `frames` line runs

enum class Step { None, Idle, Move, Press, Release, Key, PadDown, PadUp, PadAxis };

// Any input that a script can set has to be compared here, or Classify would take a change in it
// for an idle frame.
bool Same(const engine::InputState& a, const engine::InputState& b) {
  return a.pointer.x == b.pointer.x && a.pointer.y == b.pointer.y && a.pointerHeld == b.pointerHeld &&
         a.pointerPressed == b.pointerPressed && a.pointerReleased == b.pointerReleased &&
         a.secondaryPressed == b.secondaryPressed && a.keysPressed == b.keysPressed && a.buttonsHeld == b.buttonsHeld &&
         a.padPressed == b.padPressed && a.padHeld == b.padHeld && a.padAxes == b.padAxes;
}

// The first controller button held in one state and not the other.
std::optional<std::string> PadButtonChanged(const engine::InputState& a, const engine::InputState& b) {
  // Both sets are searched, since a name held in only one of them was either just pressed or just
  // let go.
  for (auto* names : {&a.padHeld, &b.padHeld})
    for (const std::string& name : *names)
      if (a.padHeld.count(name) != b.padHeld.count(name)) return name;
  return std::nullopt;
}

std::optional<std::string> PadAxisChanged(const engine::InputState& a, const engine::InputState& b) {
  for (auto* axes : {&a.padAxes, &b.padAxes})
    for (const auto& [name, value] : *axes)
      if (a.GetPadAxis(name) != b.GetPadAxis(name)) return name;
  return std::nullopt;
}

// Which one command turns `before` into `now`; named buttons aside, which `hold` lines set.
Step Classify(const engine::InputState& before, const engine::InputState& now) {
  // Held buttons are levelled first because `hold` lines cover them. Each candidate then applies
  // its own change to a fresh copy and must reproduce `now` in full, so a second change in the
  // same frame rules it out. Two keys pressed at once, for example, fail the Key test, which wants
  // exactly one.
  engine::InputState base = before;
  base.buttonsHeld = now.buttonsHeld;
  auto after = [&](auto change) {
    engine::InputState s = base;
    change(s);
    return Same(s, now);
  };
  if (Same(base, now)) return Step::Idle;
  if (after([&](engine::InputState& s) { s.Move(now.pointer); })) return Step::Move;
  if (after([&](engine::InputState& s) { s.Press(now.pointer); })) return Step::Press;
  if (after([&](engine::InputState& s) { s.Release(now.pointer); })) return Step::Release;
  if (now.keysPressed.size() == 1 && after([&](engine::InputState& s) { s.keysPressed = now.keysPressed; }))
    return Step::Key;
  if (auto name = PadButtonChanged(base, now)) {
    if (after([&](engine::InputState& s) { s.PadDown(*name); })) return Step::PadDown;
    if (after([&](engine::InputState& s) { s.PadUp(*name); })) return Step::PadUp;
  }
  if (auto axis = PadAxisChanged(base, now))
    if (after([&](engine::InputState& s) { s.PadAxis(*axis, now.GetPadAxis(*axis)); })) return Step::PadAxis;
  return Step::None;
}

// A name as one script word: quoted when it holds a space or would start a comment; empty when
// no word can hold it.
std::string Word(const std::string& name) {
  // A name such as `left shift` or `#1` comes back in quotes, while one with a tab, a line break
  // or a double quote gives the empty string, which Strip and SettingLines take as the sign to
  // leave it out.
  bool writable = !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    return c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (!writable) return "";
  if (name.find(' ') != std::string::npos || name[0] == '#') return '"' + name + '"';
  return name;
}

// The shortest text that reads back as the same float.
std::string Number(float v) { return engine::FloatText(v); }

// The closing `screen` is part of the shape that ParseRecording demands of pointer commands.
std::string At(const char* command, engine::Vector2 p) {
  return std::string(command) + " " + Number(p.x) + " " + Number(p.y) + " screen";
}

}  // namespace

Recorder::Recorder(std::ostream& out, std::string name, const RecordingStart& start, engine::Log& log,
                   std::ostream& err)
    : out_(out), name_(std::move(name)), log_(log), err_(err) {
  std::ostringstream text;
  WriteRecordingStart(text, start);
  std::string block = text.str();
  // The start block ends in a line break and WriteLine adds one of its own.
  block.pop_back();
  WriteLine(block);
}

Recorder::~Recorder() { Finish(); }

void Recorder::Strip(engine::InputState& input) {
  input.secondaryPressed = false;
  for (auto* names : {&input.keysPressed, &input.buttonsHeld, &input.padPressed, &input.padHeld})
    std::erase_if(*names, [](const std::string& name) { return Word(name).empty(); });
  std::erase_if(input.padAxes, [](const auto& axis) { return Word(axis.first).empty(); });
}

bool Recorder::IsOneStep(engine::InputState input) const {
  // The frame's input is stripped before it is recorded, so the test has to see it in the same
  // form.
  Strip(input);
  return Classify(last_, input) != Step::None;
}

void Recorder::Paused(bool paused) {
  // The counted frames ran before the pause changed, so they must stand before its line.
  FlushIdle();
  WriteLine(paused ? "pause" : "resume");
}

void Recorder::FrameEnded() {
  // A change that the frame itself made enters the baseline here and gets no line, as the replayed
  // frame makes it again.
  if (settings_) framedSettings_ = settings_->All();
}

std::vector<std::string> Recorder::SettingLines() const {
  std::vector<std::string> lines;
  if (!settings_) return lines;
  for (const auto& [key, value] : settings_->All()) {
    // A key is written when it is new or its value differs from the baseline.
    auto before = framedSettings_.find(key);
    if ((before == framedSettings_.end() || before->second != value) && !Word(key).empty())
      lines.push_back("setting " + Word(key) + " " + std::to_string(value));
  }
  return lines;
}

void Recorder::Frame(const engine::InputState& input) {
  std::vector<std::string> lines = SettingLines();
  for (const std::string& name : input.buttonsHeld)
    if (!last_.buttonsHeld.count(name)) lines.push_back("hold " + Word(name) + " down");
  for (const std::string& name : last_.buttonsHeld)
    if (!input.buttonsHeld.count(name)) lines.push_back("hold " + Word(name) + " up");
  // The line that runs the frame; none for an idle one. The window lets through one step a
  // frame, so Step::None does not reach here.
  std::string command;
  switch (Classify(last_, input)) {
    case Step::Move: command = At("move", input.pointer); break;
    case Step::Press: command = At("press", input.pointer); break;
    case Step::Release: command = At("release", input.pointer); break;
    case Step::Key: command = "key " + Word(*input.keysPressed.begin()); break;
    case Step::PadDown: command = "pad " + Word(*PadButtonChanged(last_, input)) + " down"; break;
    case Step::PadUp: command = "pad " + Word(*PadButtonChanged(last_, input)) + " up"; break;
    case Step::PadAxis: {
      std::string axis = *PadAxisChanged(last_, input);
      command = "pad-axis " + Word(axis) + " " + Number(input.GetPadAxis(axis));
      break;
    }
    case Step::Idle:
    case Step::None: break;
  }
  if (!command.empty()) lines.push_back(command);
  WriteLines(lines);
  // An idle frame is counted only after its own `hold` and `setting` lines are out, because they
  // have to precede it. Five idle frames followed by one in which a button becomes held give
  // `frames 5`, then the `hold` line, and leave idle_ at 1.
  if (command.empty() && ++idle_ == kMaxIdle) FlushIdle();
  last_ = input;
  // What EndFrame leaves is the state the next input is compared with, here and in IsOneStep.
  last_.EndFrame();
}

void Recorder::Finish() {
  // The destructor comes through here too, so the watched settings must outlive the recorder. A
  // repeated call writes nothing new, as idle_ is then 0 and the baseline is up to date.
  FlushIdle();
  WriteLines(SettingLines());
  FrameEnded();
}

void Recorder::WriteLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  FlushIdle();
  for (const std::string& line : lines) WriteLine(line);
}

void Recorder::FlushIdle() {
  if (idle_ == 0) return;
  WriteLine("frames " + std::to_string(idle_));
  idle_ = 0;
}

void Recorder::WriteLine(const std::string& line) {
  // The first failed write ends the recording for good, so its message appears once and not for
  // every later line.
  if (failed_) return;
  // Flushed at once: the session that a bug report needs may be one that ends in a crash.
  out_ << line << '\n';
  out_.flush();
  if (out_) return;
  failed_ = true;
  std::string message = "recording stopped: cannot write " + name_;
  log_.Write(message);
  err_ << message << "\n";
}

}  // namespace app
