/*
 * Tests the sound manager through a fake mixer that records each play, stop and mute request in
 * order. SetUp installs the mixer and then loads a scene with the manager, so its sources have the
 * fake to talk to from the start. The tests call the manager's operations, then compare three
 * views of the result: the state of the audio sources, the requests the mixer got, and the
 * SoundManager section of the state dump.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "engine/Audio.h"
#include "engine/Dump.h"
#include "game/presentation/SoundManager.h"
#include "scenes/SoundBoard.h"

namespace presentationtest {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Stands in for the sound device and writes down what it was asked.
class FakeMixer : public engine::AudioMixer {
 public:
  struct Call {
    std::string what;
    // Used only as an identity to compare with a source's address; it is never dereferenced.
    const void* source;
    float volume;
  };
  std::vector<Call> calls;
  void Play(const void* source, const std::string&, bool, float volume) override {
    calls.push_back({"Play", source, volume});
  }
  void Stop(const void* source) override { calls.push_back({"Stop", source, 0}); }
  void SetMute(const void* source, bool mute, float volume) override {
    calls.push_back({mute ? "Mute" : "Unmute", source, volume});
  }
  // Longer than the 1.5 s the music test plays, so no clip runs out there and changes isPlaying or
  // the time.
  float ClipLength(const std::string&) const override { return 10; }  // seconds
  // Keeps the order of the requests, so a test can check the whole history of one source whatever
  // the others did in between.
  std::vector<std::string> For(const void* source) const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.source == source) out.push_back(c.what);
    return out;
  }
};

struct SoundManagerTest : PresentationTest {
  FakeMixer mixer;
  game::SoundManager* manager = nullptr;

  void SetUp() override {
    engine.audioMixer = &mixer;
    Load([&](engine::Scene& s) { manager = &scenes::AddSoundManager(s); });
  }
  void TearDown() override {
    // The mixer is a member of this fixture and the engine one of its base, so the mixer is
    // destroyed first. Quitting while it is still alive and then clearing the pointer leaves the
    // engine nothing dangling.
    engine.Quit();
    engine.audioMixer = nullptr;
  }
  engine::Json Section() { return engine::StateDump(engine, false)["SoundManager"]; }
};

}  // namespace

TEST_F(SoundManagerTest, MutingRunningMusicKeepsItPlayingAndUnmutingResumesWhereItHasGotTo) {
  manager->FightSound();
  Frames(30);
  manager->MuteOnn();
  Frames(30);
  auto* music = manager->fightSound.get();
  EXPECT_TRUE(music->isPlaying());
  // Two runs of 30 frames make 1.0 s, half of it muted: the playing time advances during the mute
  // as well.
  EXPECT_NEAR(music->time(), 1.0f, 1e-3f);
  manager->MuteOff();
  Frames(30);
  EXPECT_NEAR(music->time(), 1.5f, 1e-3f) << "unmuted music goes on, not from its start";
  EXPECT_THAT(mixer.For(music), ElementsAre("Play", "Mute", "Unmute"));
  // The unmute request hands the source's own volume back to the mixer.
  EXPECT_FLOAT_EQ(mixer.calls.back().volume, music->volume);
  EXPECT_EQ(Section()["fightSound"]["isPlaying"], true);
}

TEST_F(SoundManagerTest, PlayAndStopRequestsAreCarriedOutWhileMuted) {
  manager->MuteOnn();
  manager->AttHero();
  manager->FightSound();
  auto* hit = manager->attHero.get();
  EXPECT_TRUE(hit->isPlaying());
  EXPECT_TRUE(hit->mute());
  // The mute came before the source played and sent the mixer nothing for it; asserting the exact
  // history also makes the index into the calls below valid.
  ASSERT_EQ(mixer.For(hit), std::vector<std::string>{"Play"});
  EXPECT_EQ(mixer.calls[0].volume, 0) << "a muted source starts silent";
  manager->FightSoundOff();
  EXPECT_FALSE(manager->fightSound->isPlaying());
  manager->MuteOff();
  EXPECT_THAT(mixer.For(hit), ElementsAre("Play", "Unmute"));
  EXPECT_THAT(mixer.For(manager->fightSound.get()), ElementsAre("Play", "Stop")) << "a stopped source is not unmuted";
}

TEST_F(SoundManagerTest, EveryOperationActsOnItsOwnSourceAndIsRecorded) {
  struct Case {
    const char* operation;
    // A pointer to member lets one loop find the source each operation should act on, as the
    // operation and field names do not always match: Swipe plays svipe.
    engine::Ref<engine::AudioSource> game::SoundManager::*source;
    bool plays;
  };
  // Seventeen operations cover fifteen sources, since the two music tracks have a stop each. Each
  // Off row has to follow the row that starts its track, or there would be nothing playing to
  // stop.
  const Case cases[] = {
      {"PlayRandomDrstroyNoise", &game::SoundManager::destroyNoise, true},
      {"Coin", &game::SoundManager::coin, true},
      {"Molot", &game::SoundManager::molot, true},
      {"AttHero", &game::SoundManager::attHero, true},
      {"MenuDown", &game::SoundManager::menuDown, true},
      {"MenuSound", &game::SoundManager::menuSound, true},
      {"MenuSoundOff", &game::SoundManager::menuSound, false},
      {"FightSound", &game::SoundManager::fightSound, true},
      {"FightSoundOff", &game::SoundManager::fightSound, false},
      {"EnemyAtt", &game::SoundManager::enemyatt, true},
      {"SaveSound", &game::SoundManager::save, true},
      {"Swipe", &game::SoundManager::svipe, true},
      {"SowpadShell", &game::SoundManager::sovpadShell, true},
      {"SovpadSword", &game::SoundManager::sovpadSword, true},
      {"SovpadNeon", &game::SoundManager::sovpadNeon, true},
      {"Male", &game::SoundManager::male, true},
      {"Famale", &game::SoundManager::famale, true},
  };
  std::vector<std::string> operations;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Emptied for each case, so that exactly one request is left to check and an operation
    // touching a second source fails.
    mixer.calls.clear();
    // Scene bindings reach the operations by name, as buttons and animation events do.
    manager->gameObject().SendMessage(c.operation);
    operations.push_back(c.operation);
    auto* source = (manager->*c.source).get();
    EXPECT_EQ(source->isPlaying(), c.plays);
    ASSERT_EQ(mixer.calls.size(), 1u);
    EXPECT_EQ(mixer.calls[0].source, source);
    EXPECT_EQ(mixer.calls[0].what, c.plays ? "Play" : "Stop");
  }
  // The engine's own record holds the operation names, in the order they were sent.
  EXPECT_THAT(engine.TakeSounds(true), ElementsAreArray(operations));
}

TEST_F(SoundManagerTest, MuteOnnMutesAllFifteenInItsOrderAndMuteOffUnmutesThemInTheSame) {
  std::map<const void*, std::string> clips;
  for (auto* s : manager->gameObject().GetComponents<engine::AudioSource>()) {
    clips[s] = s->clip;
    // Everything must be playing first, because a source that is not playing gets no mute or
    // unmute request and would be absent from the order.
    s->Play();
  }
  ASSERT_EQ(clips.size(), 15u);
  const std::vector<std::string> order{"male",     "famale",    "sovpadNeon", "sovpadSword",  "sovpadShell",
                                       "coin",     "molot",     "svipe",      "destroyNoise", "attHero",
                                       "menuDown", "menuSound", "fightSound", "enemyatt",     "save"};
  for (bool mute : {true, false}) {
    mixer.calls.clear();
    if (mute)
      manager->MuteOnn();
    else
      manager->MuteOff();
    std::vector<std::string> touched;
    for (auto& c : mixer.calls) {
      EXPECT_EQ(c.what, mute ? "Mute" : "Unmute");
      // A source not in the map yields an empty name, which then fails the comparison with the
      // expected order.
      touched.push_back(clips[c.source]);
    }
    EXPECT_EQ(touched, order);
    engine::Json section = Section();
    for (auto& [field, value] : section.items()) {
      EXPECT_EQ(value["mute"], mute) << field;
      EXPECT_EQ(value["clip"], field) << "each source plays the clip of its own name";
    }
  }
}

TEST_F(SoundManagerTest, OnlyTheTwoMusicTracksLoop) {
  engine::Json section = Section();
  ASSERT_EQ(section.size(), 15u);
  for (auto& [field, value] : section.items())
    EXPECT_EQ(value["loop"], field == "menuSound" || field == "fightSound") << field;
}

}  // namespace presentationtest
