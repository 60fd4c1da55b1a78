/*
 * Drives whole engines frame by frame to check the animator, audio sources, saved settings and
 * random draws. In the animator test a flag set by the test makes Hero start a sequence, the
 * sequence pulses a parameter, the animator changes state on it, and an event in the clip sends a
 * message back to Hero. Times are counted in frames of 1/60 s, so the frame counts and the clip
 * times must be changed together.
 */
#include <filesystem>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Graphics.h"

using namespace enginetest;

namespace {
class Hero : public engine::Behaviour {
 public:
  std::vector<uint64_t> throws;
  bool attackNow = false;
  void Update() override {
    // The exchange clears the request as it is read, so one request starts one pulse.
    if (std::exchange(attackNow, false)) StartSequence(AttackCo());
  }
  Hero() {
    // Keeps the frame number of each throw, so the test can check when the event fired as well as
    // how often.
    OnMessage("Fireball", [this] { throws.push_back(engine().clock.frameCount); });
  }
  // A pulse: the parameter holds for one frame.
  engine::Sequence AttackCo() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    animator->SetBool("att", true);
    co_await engine::NextFrame{};
    animator->SetBool("att", false);
  }
};
}  // namespace

TEST_F(EngineTest, PulsedParameterPlaysTheClipWhoseEventCallsTheOperationThenReturns) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "idle";
  engine::AnimationClip idle, attack;
  idle.name = "idle";
  idle.loop = true;
  attack.name = "attack";
  attack.length = 0.5f;
  attack.events = {{0.25f, "Fireball"}};
  controller->states = {idle, attack};
  engine::AnimatorTransition toAttack, back;
  // Entering waits for the parameter; returning waits for the clip's end. With the pulse over by
  // then, idle does not lead straight back into the attack.
  toAttack.from = back.to = "idle";
  toAttack.to = back.from = "attack";
  toAttack.parameter = "att";
  back.atEnd = true;
  controller->transitions = {toAttack, back};
  Hero* hero = nullptr;
  engine::Animator* animator = nullptr;
  Load([&](engine::Scene& s) {
    auto& o = s.CreateObject("Hero");
    animator = &o.AddComponent<engine::Animator>();
    animator->controller = controller;
    hero = &o.AddComponent<Hero>();
  });
  Frames(1);
  hero->attackNow = true;
  Frames(1);  // frame 2: the pulse starts in Update and the animator enters the attack
  EXPECT_EQ(animator->state(), "attack");
  Frames(15);
  EXPECT_EQ(hero->throws, (std::vector<uint64_t>{17}));  // 15 frames = 0.25 s after entering
  // 30 frames after entering make 0.5 s, the clip's whole length, so the way back is taken.
  Frames(15);
  EXPECT_EQ(animator->state(), "idle");
  EXPECT_EQ(hero->throws.size(), 1u);
}

TEST_F(EngineTest, MutedSourceKeepsPlayingAndEndsOnTime) {
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effect = nullptr;
  Load([&](engine::Scene& s) {
    auto& o = s.CreateObject("Sound");
    music = &o.AddComponent<engine::AudioSource>();
    music->loop = true;
    effect = &o.AddComponent<engine::AudioSource>();
  });
  music->Play();
  music->SetMute(true);
  effect->SetMute(true);
  effect->Play();  // a play while muted is carried out, silently
  Frames(30);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  music->SetMute(false);
  EXPECT_NEAR(music->time(), 0.5f, 1e-4f);
  // 30 + 31 = 61 frames, just over one second since Play.
  Frames(31);
  EXPECT_FALSE(effect->isPlaying()) << "a one-shot of unknown length ends after a second";
  EXPECT_TRUE(music->isPlaying());
}

TEST(SettingsTest, KeptInTheDataFolderAcrossRuns) {
  auto dir = std::filesystem::temp_directory_path() / ("of-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    // The inner scope destroys the first engine before the second is built, so the level can reach
    // the second one only through the folder.
    engine::Engine first(engine::EngineOptions{1, dir, false});
    first.settings.SetInt("Current Level", 4);
  }
  engine::Engine second(engine::EngineOptions{1, dir, false});
  EXPECT_EQ(second.settings.GetInt("Current Level"), 4);
  EXPECT_EQ(second.settings.GetInt("missing", -1), -1);
  std::filesystem::remove_all(dir);
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(0, 7);
    EXPECT_EQ(x, b.Range(0, 7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
    float f = a.Range(-1.f, 1.f);
    // The draw is thrown away, but b must make it to stay in step with a for the next round.
    b.Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}
