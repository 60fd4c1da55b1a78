/*
 * Plays clips on an SdlAudio opened for each test and judges the result from the list that
 * Playing() returns, by channel number and volume. The sources are plain ints whose addresses
 * alone tell them apart. Each test first asserts that the device opened, because the helpers
 * dereference it unchecked.
 */
#include <gtest/gtest.h>

#include "platform/art/Clip.h"
#include "platform/sdl/SdlAudio.h"

// With SDL's dummy audio driver: a device that plays into nothing, at real speed.
struct SdlAudioTest : ::testing::Test {
  engine::Log log;
  // The log must stay declared first: it is passed to Open here and outlives the device on
  // teardown.
  std::unique_ptr<sdl::SdlAudio> audio = sdl::SdlAudio::Open(log);
  int source = 0, other = 0;  // stand-ins for two audio sources

  // The one channel that plays, or -1 (-2 when more than one does).
  int PlayingChannel() const {
    auto playing = audio->Playing();
    if (playing.empty()) return -1;
    return playing.size() == 1 ? playing[0].channel : -2;
  }
  int VolumeOf(int channel) const {
    for (const auto& heard : audio->Playing())
      if (heard.channel == channel) return heard.volume;
    return -1;
  }
};

TEST_F(SdlAudioTest, MutingSilencesAChannelWithoutStoppingIt) {
  ASSERT_TRUE(audio) << (log.Lines().empty() ? "" : log.Lines().back());
  audio->Play(&source, "fightSound", true, 0.5f);
  int channel = PlayingChannel();
  ASSERT_GE(channel, 0);
  // SDL's full volume is 128, so 0.5 gives 64.
  EXPECT_EQ(VolumeOf(channel), 64);
  audio->SetMute(&source, true, 0.5f);
  EXPECT_EQ(VolumeOf(channel), 0) << "still playing, at volume 0";
  audio->SetMute(&source, false, 0.5f);
  EXPECT_EQ(VolumeOf(channel), 64);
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
  // The samples of all channels share one array, so dividing by the channel count gives frames,
  // and frames over the rate give seconds.
  EXPECT_FLOAT_EQ(audio->ClipLength("coin"),
                  static_cast<float>(coin.samples.size() / static_cast<size_t>(coin.channels)) /
                      static_cast<float>(coin.sampleRate));
  EXPECT_EQ(audio->ClipLength("no such clip"), 0);
  audio->Play(&source, "no such clip", false, 1);
  audio->Stop(&other);
  EXPECT_EQ(PlayingChannel(), -1) << "an unknown clip plays nothing";
}

TEST_F(SdlAudioTest, ChannelsGrowWhenEveryOneIsBusyAndPausingHoldsThem) {
  ASSERT_TRUE(audio);
  // Sized once up front, since growth would move the ints and change the addresses that identify
  // the sources.
  std::vector<int> sources(40);
  for (int& s : sources) audio->Play(&s, "fightSound", true, 1);
  auto playing = audio->Playing();
  ASSERT_EQ(playing.size(), sources.size()) << "every source has a channel of its own";
  audio->Pause(true);
  audio->Play(&source, "menuSound", true, 1);
  EXPECT_EQ(audio->Playing().size(), sources.size() + 1) << "paused channels stay held";
  audio->Pause(false);
  for (int& s : sources) audio->Stop(&s);
  // Channels count from 0: forty sources hold 0 to 39, which leaves 40.
  EXPECT_EQ(PlayingChannel(), static_cast<int>(sources.size())) << "the source after them took the next channel";
}
