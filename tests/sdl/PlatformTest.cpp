#include <gmock/gmock.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "platform/sdl/RunLoop.h"
#include "platform/sdl/SdlPlatform.h"

// The window on SDL's dummy video driver (set for these tests), with events pushed as the
// system would send them.
namespace {

using ::testing::ElementsAre;

class PauseRecorder : public engine::Behaviour {
 public:
  explicit PauseRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }
  void OnDisable() override { journal_.push_back("disable"); }

 private:
  std::vector<std::string>& journal_;
};

void Push(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event e{};
  e.type = type;
  e.window.event = windowEvent;
  SDL_PushEvent(&e);
}

struct PlatformTest : ::testing::Test {
  engine::Engine engine;
  std::vector<std::string> journal;
  std::string error;
  std::unique_ptr<sdl::SdlPlatform> platform = sdl::SdlPlatform::Open(engine.log, error);

  void SetUp() override {
    ASSERT_TRUE(platform) << error;
    engine.audioMixer = platform->Audio();
    engine.RegisterScene("Test", [&](engine::Scene& s) { s.CreateObject("A").AddComponent<PauseRecorder>(journal); });
    engine.LoadSceneNow("Test");
  }
  void TearDown() override {
    engine.Quit();
    engine.audioMixer = nullptr;
  }
};

}  // namespace

TEST_F(PlatformTest, MinimisingPausesTheAppAndRestoringResumesIt) {
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  auto away = platform->Poll(engine.input);
  EXPECT_TRUE(away.paused);
  EXPECT_TRUE(platform->inBackground());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(platform->Poll(engine.input).paused) << "already away";
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  auto back = platform->Poll(engine.input);
  EXPECT_TRUE(back.resumed);
  EXPECT_FALSE(platform->inBackground());
}

TEST_F(PlatformTest, ThePhonesBackgroundEventsPauseAndResumeToo) {
  Push(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_TRUE(platform->Poll(engine.input).paused);
  Push(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_TRUE(platform->Poll(engine.input).resumed);
}

TEST_F(PlatformTest, TheRunLoopCallsTheAppPauseCallbacksAndEndsWhenTheWindowCloses) {
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  Push(SDL_QUIT);
  sdl::RunWindowed(engine, *platform);
  EXPECT_THAT(journal, ElementsAre("pause", "resume"));
  engine.Quit();
  EXPECT_THAT(journal, ElementsAre("pause", "resume", "disable")) << "quitting disables every object";
}

// These tests open SDL's real video and event back ends, whose system libraries (D-Bus, and the
// modules SDL loads and unloads again) keep a few allocations to the end of the program. The
// game's own leaks are checked by every other test program and by the headless screenshot runs.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
