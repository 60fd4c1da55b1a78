#include <gmock/gmock.h>

#include <SDL.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/RecordWindow.h"
#include "sdl/SdlEvents.h"
#include "unit/replay/InputProbe.h"

// The window's loop recording a session on SDL's dummy video driver (set for these tests), with
// events pushed as the system sends them, several to a frame.
namespace {

using sdltest::Key;
using sdltest::PadAxis;
using sdltest::PadButton;

SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

// Only the command words of a recording, in order.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("#")) words.push_back(line.substr(0, line.find(' ', line.starts_with("hold") ? 10 : 0)));
  return words;
}

using EventsByFrame = std::map<uint64_t, std::vector<SDL_Event>>;

// Queues the events of `frame`, and after the last frame's a quit that ends the loop.
void PushEventsOf(const EventsByFrame& events, uint64_t frame) {
  auto it = events.find(frame);
  if (it == events.end()) return;
  for (SDL_Event e : it->second) SDL_PushEvent(&e);
  if (frame == events.rbegin()->first) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace

TEST(WindowRecordingTest, TheLiveGameSeesWhatTheRecordingGivesFrameForFrame) {
  replaytest::ProbedEngine live;
  std::string error;
  auto platform = sdl::SdlPlatform::Open(live.engine.log, error);
  ASSERT_TRUE(platform) << error;
  std::ostringstream text, err;
  {
    app::Recorder recorder(text, "session.txt", app::RecordingStart{"Probe", 1, "", "en", {}, {}}, live.engine.log,
                           err);
    sdl::WindowedHooks hooks;
    app::RecordWindowedSession(recorder, live.engine, *platform, hooks);
    // Pushed before the frame of that number.
    const EventsByFrame events = {
        {1, {Motion(100, 100)}},
        {2, {Button(SDL_MOUSEBUTTONDOWN, 200, 300), Button(SDL_MOUSEBUTTONUP, 200, 300)}},
        {5, {Motion(210, 310), Key(SDL_KEYDOWN, SDLK_SPACE), Motion(220, 320)}},
        {8, {Key(SDL_KEYUP, SDLK_SPACE), Button(SDL_MOUSEBUTTONDOWN, 50, 60), Motion(70, 80)}},
        {10, {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}},
        {11, {Window(SDL_WINDOWEVENT_FOCUS_LOST)}},
        {14, {}},
    };
    auto push = [&](uint64_t frame) { PushEventsOf(events, frame); };
    push(1);
    hooks.afterFrame = [&] { push(live.engine.clock.frameCount + 1); };
    // Behind another window from frame 11 on: turns of the loop that run no frame, which the
    // recording leaves out as the replay must, until the focus comes back.
    int heldTurns = 0;
    hooks.whileHeld = [&] {
      EXPECT_EQ(live.engine.clock.frameCount, 11u) << "a frame ran behind another window";
      if (++heldTurns < 3) return;
      SDL_Event back = Window(SDL_WINDOWEVENT_FOCUS_GAINED);
      SDL_PushEvent(&back);
    };
    sdl::RunWindowed(live.engine, *platform, hooks);
    EXPECT_EQ(heldTurns, 3);
  }
  EXPECT_EQ(err.str(), "");
  // What one frame's events did that no one command gives waited for the next frames.
  EXPECT_THAT(Words(text.str()), ::testing::ElementsAre("move", "press", "release", "frames", "move", "hold Jump down",
                                                        "key", "move", "hold Jump up", "press", "frames", "pause",
                                                        "resume", "frames", "release", "frames"));
  for (const std::string& frame : live.journal)
    EXPECT_TRUE(frame.find("pressed") == std::string::npos || frame.find("released") == std::string::npos) << frame;
  EXPECT_EQ(replaytest::Replay(text.str()), live.journal);
  EXPECT_EQ(live.engine.clock.frameCount, 13u) << "the frame that got the quit did not run";
  live.engine.Quit();
}

TEST(WindowFocusTest, BehindAnotherWindowGameTimeHoldsWithNoPauseAndTheClockSpeedStands) {
  replaytest::ProbedEngine live;
  std::string error;
  auto platform = sdl::SdlPlatform::Open(live.engine.log, error);
  ASSERT_TRUE(platform) << error;
  live.engine.clock.timeScale = 0;  // as the battle menu leaves it
  sdl::WindowedHooks hooks;
  float afterHold = -1;  // real seconds of the frame that follows the hold
  hooks.afterFrame = [&] {
    // Frame 2 takes the loss of focus, the hold follows, frame 3 runs with the focus back.
    SDL_Event e = Window(SDL_WINDOWEVENT_FOCUS_LOST);
    if (live.engine.clock.frameCount == 3) {
      afterHold = live.engine.clock.unscaledDeltaTime;
      e.type = SDL_QUIT;
    }
    if (live.engine.clock.frameCount != 2) SDL_PushEvent(&e);
  };
  int heldTurns = 0;
  hooks.whileHeld = [&] {
    if (++heldTurns < 3) return;  // each waits a while for an event, longer than a frame's clamp
    SDL_Event back = Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&back);
  };
  sdl::RunWindowed(live.engine, *platform, hooks);
  EXPECT_EQ(heldTurns, 3);
  EXPECT_EQ(live.engine.clock.frameCount, 3u);
  EXPECT_EQ(live.engine.clock.timeScale, 0);
  EXPECT_THAT(live.journal, ::testing::Not(::testing::Contains("pause")));
  EXPECT_GE(afterHold, 0);
  EXPECT_LT(afterHold, sdl::SdlPlatform::maxFrameSeconds / 2) << "the time held counted as the next frame's";
}

TEST(WindowRecordingTest, KeysAndTwoControllersAreRecordedAsTheyPlay) {
  replaytest::ProbedEngine live;
  std::string error;
  auto platform = sdl::SdlPlatform::Open(live.engine.log, error);
  ASSERT_TRUE(platform) << error;
  std::ostringstream text, err;
  {
    app::Recorder recorder(text, "session.txt", app::RecordingStart{"Probe", 1, "", "en", {}, {}}, live.engine.log,
                           err);
    sdl::WindowedHooks hooks;
    app::RecordWindowedSession(recorder, live.engine, *platform, hooks);
    const EventsByFrame events = {
        {1, {Key(SDL_KEYDOWN, SDLK_DOWN), Key(SDL_KEYUP, SDLK_DOWN), Key(SDL_KEYDOWN, SDLK_RETURN)}},
        // The second controller's A while the first holds it is no second press; a stick that
        // trembles inside its dead zone changes nothing.
        {4,
         {PadButton(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_A),
          PadButton(SDL_CONTROLLERBUTTONDOWN, 9, SDL_CONTROLLER_BUTTON_A), PadAxis(9, SDL_CONTROLLER_AXIS_LEFTX, 2000),
          PadAxis(9, SDL_CONTROLLER_AXIS_LEFTX, -32768)}},
        {6,
         {PadButton(SDL_CONTROLLERBUTTONUP, 7, SDL_CONTROLLER_BUTTON_A), PadAxis(9, SDL_CONTROLLER_AXIS_LEFTX, 16000),
          PadButton(SDL_CONTROLLERBUTTONUP, 9, SDL_CONTROLLER_BUTTON_A)}},
        {9, {Key(SDL_KEYDOWN, SDLK_KP_ENTER)}},
        {11, {}},
    };
    auto push = [&](uint64_t frame) { PushEventsOf(events, frame); };
    push(1);
    hooks.afterFrame = [&] { push(live.engine.clock.frameCount + 1); };
    sdl::RunWindowed(live.engine, *platform, hooks);
  }
  EXPECT_EQ(err.str(), "");
  std::string recorded = text.str();
  for (const char* line : {"key down\n", "key return\n", "pad a down\n", "pad-axis leftx -1\n", "pad-axis leftx 0.5\n",
                           "pad a up\n", "key \"keypad enter\"\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;
  EXPECT_EQ(recorded.find("pad a down\npad a down"), std::string::npos) << recorded;
  EXPECT_EQ(replaytest::Replay(recorded), live.journal);
  live.engine.Quit();
}

// These tests open SDL's real video and event back ends, whose system libraries keep a few
// allocations to the end of the program; the game's own leaks are checked by the other tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
