/*
 * Checks that the two volume settings, the source volumes and mute combine into the right mixer
 * volume. A scene with two sources is loaded, the settings are changed through the game's
 * functions or written directly, and Heard reads what each playing channel received. The expected
 * numbers are source volume times group percentage times 128, as whole numbers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/settings/PlayerSettings.h"
#include "platform/sdl/SdlAudio.h"

namespace {

using ::testing::ElementsAre;

// The game's volumes through its mixer on SDL's dummy driver, a device that plays into nothing.
// A looping music track (source volume 0.6) and a looping effect (1.0) stand for the two groups.
struct VolumeTest : ::testing::Test {
  engine::Engine engine;
  std::unique_ptr<sdl::SdlAudio> audio;
  // Set by the scene's builder, so both pointers are null until "Sounds" has been loaded.
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effect = nullptr;

  void SetUp() override {
    // Must come before Open, since SDL chooses its audio driver when the audio subsystem starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = sdl::SdlAudio::Open(engine.log);
    ASSERT_TRUE(audio) << (engine.log.Lines().empty() ? "" : engine.log.Lines().back());
    engine.audioMixer = audio.get();
    engine.RegisterScene("Sounds", [this](engine::Scene& s) {
      auto& object = s.CreateObject("Sounds");
      music = &object.AddComponent<engine::AudioSource>();
      music->clip = "menuSound";
      music->loop = true;
      music->volume = 0.6f;
      effect = &object.AddComponent<engine::AudioSource>();
      effect->clip = "coin";
      effect->loop = true;
    });
  }
  void TearDown() override {
    // Quit runs while the mixer is still attached. The pointer is cleared afterwards because
    // audio, declared after engine, is destroyed first.
    engine.Quit();
    engine.audioMixer = nullptr;
  }

  // The mixer volume (0..128) of every channel that plays, lowest first.
  std::vector<int> Heard() const {
    std::vector<int> volumes;
    for (const auto& heard : audio->Playing()) volumes.push_back(heard.volume);
    // Sorted, so the expectations do not depend on which channel a source was given.
    std::sort(volumes.begin(), volumes.end());
    return volumes;
  }
};

TEST_F(VolumeTest, AGroupsVolumeReachesWhatPlaysAtOnceAndLeavesMuteAlone) {
  engine.LoadSceneNow("Sounds");
  music->Play();
  effect->Play();
  // 0.6 x 128 = 76.8 is heard as 77, and 1.0 x 128 as 128.
  EXPECT_THAT(Heard(), ElementsAre(77, 128));

  game::SetVolume(engine, game::kMusicVolume, 50);
  // 0.6 x 0.5 x 128 = 38.4, heard as 38.
  EXPECT_THAT(Heard(), ElementsAre(38, 128)) << "the playing loop is scaled, the effect is not";

  music->SetMute(true);
  game::SetVolume(engine, game::kMusicVolume, 100);
  EXPECT_THAT(Heard(), ElementsAre(0, 128)) << "a muted source stays silent at any volume";
  music->SetMute(false);
  EXPECT_THAT(Heard(), ElementsAre(77, 128)) << "unmuting brings back the group's volume";

  game::SetVolume(engine, game::kEffectsVolume, 0);
  EXPECT_THAT(Heard(), ElementsAre(0, 77));
  EXPECT_EQ(engine.settings.GetInt("Effects Volume"), 0);
}

TEST_F(VolumeTest, StoredVolumesApplyToSourcesThatStartLater) {
  engine.settings.SetInt("Music Volume", 20);
  engine.settings.SetInt("Effects Volume", 250);  // a hand-edited file: heard as full
  game::ApplyPlayerSettings(engine);
  engine.LoadSceneNow("Sounds");
  // Muted before it starts: the source still takes a channel, at volume 0, and so appears in the
  // list.
  effect->SetMute(true);
  music->Play();
  effect->Play();
  // 0.6 x 0.2 x 128 = 15.36, heard as 15.
  EXPECT_THAT(Heard(), ElementsAre(0, 15));
  effect->SetMute(false);
  EXPECT_THAT(Heard(), ElementsAre(15, 128));
}

}  // namespace
