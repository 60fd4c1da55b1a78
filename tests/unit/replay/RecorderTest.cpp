/*
 * Tests the recorder that writes a live session as text commands. PlayLive acts out a session on a
 * probed engine with a recorder attached, and returns what each frame saw together with the
 * commands written; replaying those commands must give the same journal. Two further tests cover
 * which input changes fit in one command, and what happens when the output stream fails. For each
 * frame the calls go in a fixed order: strip the input, check it, record it, run the engine, then
 * tell the recorder the frame has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Recorder.h"
#include "engine/Engine.h"
#include "unit/replay/InputProbe.h"

namespace {

using replaytest::ProbedEngine;
using Change = std::function<void(engine::InputState&)>;

// One thing that happens in a live session: a frame with the input changes the window let
// through for it, or a trip to the background.
struct Live {
  enum class Kind { Frame, Pause, Resume, Setting } kind = Kind::Frame;
  std::vector<Change> changes;
  std::string key;
  int value = 0;
};
Live Frame(std::vector<Change> changes = {}) { return {Live::Kind::Frame, std::move(changes), {}, 0}; }
const Live kPause{Live::Kind::Pause, {}, {}, 0}, kResume{Live::Kind::Resume, {}, {}, 0};
// A stored setting changed by the window between frames (the player's F11).
Live Setting(std::string key, int value) { return {Live::Kind::Setting, {}, std::move(key), value}; }

Change Press(float x, float y) {
  // Captured by value, because the change is applied long after this function has returned.
  return [=](engine::InputState& s) { s.Press({x, y}); };
}
Change Release(float x, float y) {
  return [=](engine::InputState& s) { s.Release({x, y}); };
}
Change Move(float x, float y) {
  return [=](engine::InputState& s) { s.Move({x, y}); };
}
Change Key(std::string k) {
  return [=](engine::InputState& s) { s.keysPressed.insert(k); };
}
Change Down(std::string b) {
  return [=](engine::InputState& s) { s.buttonsHeld.insert(b); };
}
Change Up(std::string b) {
  return [=](engine::InputState& s) { s.buttonsHeld.erase(b); };
}
Change Secondary() {
  return [](engine::InputState& s) { s.secondaryPressed = true; };
}

// Plays `session` live with a recorder, as the window's loop does; the journal of what the frames
// saw and the recorded text without its start block.
std::pair<std::vector<std::string>, std::string> PlayLive(const std::vector<Live>& session) {
  ProbedEngine live;
  std::ostringstream text, err;
  {
    // The enclosing block ends the recorder's life before the text is read, so that what it holds
    // back until the end, such as a closing count of idle frames, has been written.
    app::Recorder recorder(text, "session.txt", app::RecordingStart{"Probe", 1, "", "en", {}, {}}, live.engine.log,
                           err);
    // The recorder learns of setting changes through this watch; the loop below never reports them
    // to it.
    recorder.WatchSettings(live.engine.settings);
    for (const Live& step : session) {
      if (step.kind == Live::Kind::Setting) {
        live.engine.settings.SetInt(step.key, step.value);
        continue;
      }
      if (step.kind != Live::Kind::Frame) {
        bool paused = step.kind == Live::Kind::Pause;
        live.engine.SetApplicationPaused(paused);
        recorder.Paused(paused);
        continue;
      }
      for (const Change& change : step.changes) change(live.engine.input);
      // Removes input that no command can express, such as the secondary button, before the engine
      // sees it. Otherwise the live frame would react to something the replay cannot repeat.
      app::Recorder::Strip(live.engine.input);
      // The engine has not run this frame yet, so its number is one more than the count so far.
      EXPECT_TRUE(recorder.IsOneStep(live.engine.input)) << "frame " << live.engine.clock.frameCount + 1;
      recorder.Frame(live.engine.input);
      live.engine.Frame(1.f / 60);
      recorder.FrameEnded();
    }
  }
  EXPECT_EQ(err.str(), "");
  std::string error;
  EXPECT_TRUE(app::ParseRecording(text.str(), error)) << "a replay refuses what the recorder wrote: " << error;
  std::string commands;
  std::istringstream lines(text.str());
  // Dropping the lines that start with # leaves the commands; a recorded key "#" stays, because
  // its line starts with the word key.
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("#")) commands += line + "\n";
  return {live.journal, commands};
}

}  // namespace

TEST(RecorderTest, EachSessionIsWrittenAsItsCommandsAndReplaysToTheSameInputEveryFrame) {
  struct Case {
    const char* what;
    std::vector<Live> session;
    const char* commands;
  };
  // A move, press, release or key line plays one frame itself, while hold, setting, pause and
  // resume take none. In the first case 3 idle frames, 1 move and 2 idle frames make the 6 of the
  // session. In the button case the frame that only lets Jump go becomes a hold line and is
  // counted with the idle one after it, giving frames 2.
  const Case cases[] = {
      {"idle stretches are counted into one line",
       {Frame(), Frame(), Frame(), Frame({Move(10.5f, 20.25f)}), Frame(), Frame()},
       "frames 3\nmove 10.5 20.25 screen\nframes 2\n"},
      {"a press, a drag and a release",
       {Frame({Press(100, 200)}), Frame({Move(110, 205)}), Frame({Release(120, 210)})},
       "press 100 200 screen\nmove 110 205 screen\nrelease 120 210 screen\n"},
      {"moves in the frame of a press or release go with it",
       {Frame({Move(5, 5), Press(7, 7), Move(8, 9)}), Frame({Move(1, 1), Release(2, 3)})},
       "press 8 9 screen\nrelease 2 3 screen\n"},
      {"a button held across a key and a press",
       {Frame({Key("space"), Down("Jump")}), Frame(), Frame({Press(1, 2)}), Frame({Up("Jump")}), Frame()},
       "hold Jump down\nkey space\nframes 1\npress 1 2 screen\nhold Jump up\nframes 2\n"},
      {"key names with a space or a comment sign are quoted; one no word can hold is left out",
       {Frame({Key("left shift")}), Frame({Key("#")}), Frame({Key("\"")}), Frame({Key("a")})},
       "key \"left shift\"\nkey \"#\"\nframes 1\nkey a\n"},
      {"positions keep every bit",
       {Frame({Move(123.456f, 0.1f)}), Frame({Move(1e-7f, 719.99994f)})},
       "move 123.456 0.1 screen\nmove 1e-07 719.99994 screen\n"},
      {"trips to the background come between frames",
       {Frame(), Frame(), kPause, kResume, Frame(), kPause, kResume},
       "frames 2\npause\nresume\nframes 1\npause\nresume\n"},
      {"the secondary button, which no command gives, is not seen", {Frame({Secondary()}), Frame()}, "frames 2\n"},
      {"settings the window changes between frames, the last after the last frame",
       {Frame(), Setting("Fullscreen", 1), Frame(), Frame(), Setting("Music Volume", 40)},
       "frames 1\nsetting Fullscreen 1\nframes 2\nsetting \"Music Volume\" 40\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [live, commands] = PlayLive(c.session);
    EXPECT_EQ(commands, c.commands);
    // The lines carry the frame number and time step as well as the input, so a replay with one
    // frame too many or too few fails here even if its input is right.
    EXPECT_EQ(replaytest::Replay(commands), live);
  }
}

TEST(RecorderTest, OneStepIsWhatOneCommandMakesOfTheInputTheLastFrameLeft) {
  struct Case {
    const char* what;
    std::vector<Change> before;  // the previous frame's input
    std::vector<Change> now;     // what this frame's events did to it
    bool oneStep;
  };
  // A step may hold one command that takes a frame, plus any hold changes. Moves merge into a
  // press, but a key line has no position, so a key and a move need two frames. The last case
  // passes because the unwritable key is left out and only the move remains.
  const Case cases[] = {
      {"a press and its release", {}, {Press(1, 1), Release(1, 1)}, false},
      {"a release and a new press", {Press(1, 1)}, {Release(1, 1), Press(2, 2)}, false},
      {"a key while the pointer moves", {}, {Move(3, 3), Key("space")}, false},
      {"two keys", {}, {Key("a"), Key("b")}, false},
      {"a key with the button it holds", {}, {Key("space"), Down("Jump")}, true},
      {"a press after moves", {}, {Move(3, 3), Press(4, 4)}, true},
      {"losing the focus: a release and the button let go",
       {Press(1, 1), Down("Jump")},
       {Release(1, 1), Up("Jump")},
       true},
      {"a key no word can hold, with a move", {}, {Move(3, 3), Key("\"")}, true},
  };
  for (const Case& c : cases) {
    ProbedEngine probe;
    std::ostringstream text, err;
    app::Recorder recorder(text, "t", app::RecordingStart{"Probe", 1, "", "en", {}, {}}, probe.engine.log, err);
    engine::InputState input;
    for (const Change& change : c.before) change(input);
    recorder.Frame(input);
    // No engine runs a frame here, so the input is ended by hand; the changes that follow then
    // start from what the last frame left held.
    input.EndFrame();
    for (const Change& change : c.now) change(input);
    EXPECT_EQ(recorder.IsOneStep(input), c.oneStep) << c.what;
  }
}

TEST(RecorderTest, AFailedWriteIsToldOnceAndTheSessionGoesOn) {
  engine::Engine engine;
  std::ostringstream text, err;
  // The stream is broken before the recorder exists, so even its first write fails.
  text.setstate(std::ios::badbit);
  app::Recorder recorder(text, "/full/disk/session.txt", app::RecordingStart{"Splash", 1, "", "en", {}, {}}, engine.log,
                         err);
  engine::InputState input;
  // Three different positions would each need a line, and Finish follows, yet the message is
  // expected once in the error stream and once in the log.
  for (float x : {1.f, 2.f, 3.f}) {
    input.Move({x, x});
    recorder.Frame(input);
  }
  recorder.Finish();
  EXPECT_EQ(err.str(), "recording stopped: cannot write /full/disk/session.txt\n");
  EXPECT_THAT(engine.log.Lines(), ::testing::ElementsAre("recording stopped: cannot write /full/disk/session.txt"));
}
