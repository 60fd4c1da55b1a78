/*
 * Mixes short hand-made clips and compares the output sample by sample, so that volume, clipping,
 * looping, pausing and rate are each pinned by exact numbers. A voice carries its own position and
 * state from one buffer to the next, and several tests mix twice on the same voices to check that.
 * The voices point at the clips, so each clip is declared before the voices and outlives them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/Voices.h"

namespace {

using sdl::Voice;

// The voices come by reference because mixing moves them on. The sample count covers all channels
// together: 8 samples on 2 channels are four frames.
std::vector<int16_t> Mixed(std::vector<Voice>& voices, size_t samples, int channels = 1) {
  std::vector<int16_t> out(samples, 0);
  sdl::MixVoices(voices, out, channels);
  return out;
}

TEST(MixVoicesTest, VoicesAddAtTheirVolumesAndClipToSixteenBits) {
  const std::vector<int16_t> loud = {30000, -30000, 1000, -1000, 7};
  const std::vector<int16_t> also = {10000, -10000, 1000, -1000, 7};
  struct Case {
    int volumeA, volumeB;
    std::vector<int16_t> heard;
  } cases[] = {
      {128, 128, {32767, -32768, 2000, -2000, 14}},  // held at the ends of the range
      {64, 128, {25000, -25000, 1500, -1500, 10}},   // 7 * 64 / 128 rounds towards zero
      {0, 128, {10000, -10000, 1000, -1000, 7}},     // a muted voice adds nothing
      {0, 0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Voice> voices = {{&loud, 0, false, false, c.volumeA}, {&also, 0, false, false, c.volumeB}};
    EXPECT_EQ(Mixed(voices, loud.size()), c.heard) << c.volumeA << " and " << c.volumeB;
  }
}

TEST(MixVoicesTest, EachSumIsHeldBeforeTheNextVoiceAdds) {
  const std::vector<int16_t> up = {30000}, down = {-30000};
  std::vector<Voice> voices = {{&up}, {&up}, {&down}};
  // 32767 - 30000 leaves 2767; adding all three before clipping would give 30000.
  EXPECT_EQ(Mixed(voices, 1), std::vector<int16_t>{2767}) << "30000 + 30000 is held at 32767 first";
}

TEST(MixVoicesTest, ALoopingClipWrapsWithinABufferAndAFinishedOneFreesItsChannel) {
  const std::vector<int16_t> clip = {1, 2, 3};
  std::vector<Voice> voices = {{&clip, 1, true}, {&clip, 0, false}};
  // The loop gives 2 3 1 2 3 1 2 3 from its second sample, and the one-shot adds 1 2 3 to the
  // first three.
  EXPECT_EQ(Mixed(voices, 8), (std::vector<int16_t>{3, 5, 4, 2, 3, 1, 2, 3}));
  EXPECT_TRUE(voices[0].Playing());
  EXPECT_EQ(voices[0].position, 0u) << "it ended the buffer on its last sample";
  EXPECT_FALSE(voices[1].Playing()) << "the one-shot ended and its channel is free";
  EXPECT_EQ(Mixed(voices, 2), (std::vector<int16_t>{1, 2})) << "the loop goes on from where it got to";
}

TEST(MixVoicesTest, ASilentVoiceMovesOnAndAPausedOneHolds) {
  const std::vector<int16_t> clip = {5, 6, 7, 8};
  std::vector<Voice> voices = {{&clip, 0, false, false, 0}, {&clip, 0, false, true}};
  EXPECT_EQ(Mixed(voices, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(voices[0].position, 2u);
  EXPECT_EQ(voices[1].position, 0u);
  voices[0].volume = sdl::kFullVolume;
  voices[1].paused = false;
  // The muted voice has moved on to 7, 8 and then ends; the paused one starts at 5, 6, 7. The sums
  // are 12, 14 and 7.
  EXPECT_EQ(Mixed(voices, 3), (std::vector<int16_t>{12, 14, 7}));
  EXPECT_FALSE(voices[0].Playing());
  EXPECT_TRUE(voices[1].Playing());
}

// The game's clips are mono, the music at half the device's rate: each is heard on both speakers,
// read between its frames, and lasts as long as it was made to.
TEST(MixVoicesTest, AMonoClipAtHalfTheRateIsHeardOnBothSpeakersBetweenItsFrames) {
  const std::vector<int16_t> clip = {100, 200, 400};
  struct Case {
    const char* what;
    bool loop;
    uint32_t step;
    std::vector<int16_t> heard;  // left, right, left, right...
  } cases[] = {
      {"at the device's rate", false, sdl::kSameRate, {100, 100, 200, 200, 400, 400, 0, 0}},
      {"at half of it", false, sdl::StepFor(22050, 44100), {100, 100, 150, 150, 200, 200, 300, 300}},
      {"looping at half of it", true, sdl::StepFor(22050, 44100), {100, 100, 150, 150, 200, 200, 300, 300}},
  };
  for (const Case& c : cases) {
    std::vector<Voice> voices = {{&clip, 0, c.loop, false, sdl::kFullVolume, 1, c.step}};
    // Four frames at half rate read the clip at 0, 0.5, 1 and 1.5, which gives 100, 150, 200 and
    // 300, each written twice.
    EXPECT_EQ(Mixed(voices, 8, 2), c.heard) << c.what;
    // At the device's rate the three frames run out within the four asked for; at half rate they
    // last six, so the voice still plays.
    EXPECT_EQ(voices[0].Playing(), c.step != sdl::kSameRate) << c.what;
  }
  std::vector<Voice> once = {{&clip, 0, false, false, sdl::kFullVolume, 1, sdl::StepFor(22050, 44100)}},
                     looped = {{&clip, 0, true, false, sdl::kFullVolume, 1, sdl::StepFor(22050, 44100)}};
  Mixed(once, 8, 2);
  Mixed(looped, 8, 2);
  // Position 2.5 has no next frame to blend with, so a one-shot repeats 400 there, while the loop
  // below blends 400 with the first frame's 100 into 250.
  EXPECT_EQ(Mixed(once, 6, 2), (std::vector<int16_t>{400, 400, 400, 400, 0, 0})) << "the last frame, then the end";
  EXPECT_FALSE(once[0].Playing());
  EXPECT_EQ(Mixed(looped, 6, 2), (std::vector<int16_t>{400, 400, 250, 250, 100, 100})) << "back towards the start";
  EXPECT_TRUE(looped[0].Playing());
}

}  // namespace
