/*
 * Checks the sounds that MakeClip produces for the names in ClipNames, working on the raw 16-bit
 * samples. Every clip must stay within a band of loudness; effects must also be short and quiet at
 * both ends, while music must loop without a click. An unknown name must still give a playable
 * clip, a short silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/art/Clip.h"

namespace {

const char* const kEffects[] = {"destroyNoise", "attHero",    "menuDown", "svipe",  "sovpadSword",
                                "sovpadShell",  "sovpadNeon", "molot",    "coin",   "enemyatt",
                                "save",         "male",       "famale",   "star1",  "star2",
                                "star3",        "combo2",     "combo3",   "combo4", "combo5"};
const char* const kMusic[] = {"menuSound", "fightSound"};

constexpr int kMinus6dB = 16423;  // 0.5012 of full scale
// 10^(-12/20) is 0.2512, and 0.2512 of 32767 is 8231. Together with the limit above it forces each
// clip's peak into a 6 dB window.
constexpr int kMinus12dB = 8231;
constexpr int kNearSilence = 330;  // 1 % of full scale

int Peak(const Clip& clip) {
  int peak = 0;
  // Taken as int because the magnitude of -32768 does not fit in an int16_t.
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

double Seconds(const Clip& clip) { return double(clip.samples.size()) / clip.sampleRate / clip.channels; }

TEST(Clips, TheSoundBoardFindsAllFifteenSourcesAndTheFeedbackChimes) {
  const auto& names = ClipNames();
  // The 20 effects and 2 pieces of music are all different, so this count and the search below
  // together rule out unlisted extras. A new clip needs a new entry and a new count.
  EXPECT_EQ(names.size(), 22u);
  for (const auto& list : {std::vector<const char*>(std::begin(kEffects), std::end(kEffects)),
                           std::vector<const char*>(std::begin(kMusic), std::end(kMusic))}) {
    for (const char* name : list) EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(Clips, EveryClipIsAudibleButNotTooLoud) {
  for (const std::string& name : ClipNames()) {
    const Clip clip = MakeClip(name);
    ASSERT_FALSE(clip.samples.empty()) << name;
    EXPECT_EQ(clip.channels, 1) << name;
    EXPECT_LE(Peak(clip), kMinus6dB) << name;
    EXPECT_GT(Peak(clip), kMinus12dB) << name;
  }
}

TEST(Clips, EffectsAreShortAndStartAndEndInSilence) {
  for (const char* name : kEffects) {
    const Clip clip = MakeClip(name);
    SCOPED_TRACE(name);
    EXPECT_FALSE(clip.loop);
    EXPECT_GE(Seconds(clip), 0.05);
    EXPECT_LE(Seconds(clip), 0.8);
    EXPECT_LT(std::abs(int(clip.samples.front())), kNearSilence);
    EXPECT_LT(std::abs(int(clip.samples.back())), kNearSilence);
  }
}

TEST(Clips, MusicLoopsWithoutAJumpAtTheSeam) {
  for (const char* name : kMusic) {
    const Clip clip = MakeClip(name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(clip.loop);
    EXPECT_GE(Seconds(clip), 8);
    EXPECT_LE(Seconds(clip), 16);
    // Going round from the last sample to the first is a step like any other in the music.
    int largestStep = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
    // Half the largest step is the limit: if neighbouring samples differ by 900 at most, the seam
    // may jump by 450.
    EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep / 2);
  }
}

TEST(Clips, AnUnknownNameGivesATenthOfASecondOfSilence) {
  const Clip clip = MakeClip("no such sound");
  EXPECT_NEAR(Seconds(clip), 0.1, 0.001);
  EXPECT_EQ(Peak(clip), 0);
}

}  // namespace
