#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "platform/art/Clip.h"
#include "platform/sdl/SdlAudio.h"

// With SDL's dummy audio driver: a device that plays into nothing, at real speed.
struct SdlAudioTest : ::testing::Test {
  engine::Log log;
  std::unique_ptr<sdl::SdlAudio> audio = sdl::SdlAudio::Open(log);
  int source = 0, other = 0;  // stand-ins for two audio sources

  // The one channel that plays, or -1.
  static int PlayingChannel() {
    int found = -1;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
      if (Mix_Playing(i)) found = found < 0 ? i : -2;
    return found;
  }
};

TEST_F(SdlAudioTest, MutingSilencesAChannelWithoutStoppingIt) {
  ASSERT_TRUE(audio) << (log.Lines().empty() ? "" : log.Lines().back());
  audio->Play(&source, "fightSound", true, 0.5f);
  int channel = PlayingChannel();
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  audio->SetMute(&source, true, 0.5f);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_TRUE(Mix_Playing(channel));
  audio->SetMute(&source, false, 0.5f);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  audio->Stop(&source);
  EXPECT_EQ(PlayingChannel(), -1);
}

TEST_F(SdlAudioTest, EachSourceHasItsOwnChannelAndClipLengthsComeFromTheClips) {
  ASSERT_TRUE(audio);
  audio->Play(&source, "fightSound", true, 1);
  audio->Play(&other, "coin", false, 1);
  audio->Stop(&source);
  EXPECT_GE(PlayingChannel(), 0) << "stopping one source leaves the other playing";
  Clip coin = MakeClip("coin");
  EXPECT_FLOAT_EQ(audio->ClipLength("coin"),
                  static_cast<float>(coin.samples.size() / static_cast<size_t>(coin.channels)) /
                      static_cast<float>(coin.sampleRate));
  EXPECT_EQ(audio->ClipLength("no such clip"), 0);
  audio->Play(&source, "no such clip", false, 1);
  audio->Stop(&other);
  EXPECT_EQ(PlayingChannel(), -1) << "an unknown clip plays nothing";
}
