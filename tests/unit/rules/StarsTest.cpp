/*
 * Checks how many stars a share of hit points earns and when a level's stored count is replaced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/Stars.h"

namespace {

TEST(StarsTest, TheShareOfHitPointsKeptGivesOneToThreeStars) {
  // Both bounds belong to the higher count: 90 of 120 is 0.75 and gives three stars, 48 of 120 is
  // 0.4 and gives two. A maximum of 0 gives one.
  struct Case {
    float kept, maximum;
    int stars;
  } cases[] = {
      {100, 100, 3}, {75, 100, 3}, {74.9f, 100, 2}, {40, 100, 2}, {39.9f, 100, 1}, {30, 100, 1},
      {0, 100, 1},   {-6, 100, 1}, {90, 120, 3},    {89, 120, 2}, {48, 120, 2},    {47, 120, 1},
      {150, 100, 3}, {5, 0, 1},    {3, 4, 3},       {1.6f, 4, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::StarsForHitPoints(c.kept, c.maximum), c.stars) << c.kept << "/" << c.maximum;
}

TEST(StarsTest, OnlyABetterCountReplacesTheStoredOne) {
  std::vector<int> stars{0, 2, 3};
  EXPECT_TRUE(game::KeepBetterStars(stars, 0, 1));
  EXPECT_TRUE(game::KeepBetterStars(stars, 1, 3));
  // True says that the index is in the list, not that the count rose: the 3 stays.
  EXPECT_TRUE(game::KeepBetterStars(stars, 2, 1));
  EXPECT_EQ(stars, (std::vector<int>{1, 3, 3}));
  EXPECT_FALSE(game::KeepBetterStars(stars, 3, 3));
  EXPECT_FALSE(game::KeepBetterStars(stars, -1, 3));
  EXPECT_TRUE(game::KeepBetterStars(stars, 0, 7));  // never more than the three a panel shows
  EXPECT_EQ(stars, (std::vector<int>{3, 3, 3}));
}

}  // namespace
