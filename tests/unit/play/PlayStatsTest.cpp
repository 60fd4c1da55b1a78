/*
 * Checks the interval put around a share of wins, and the median, against values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "app/play/PlayStats.h"

TEST(PlayStats, WilsonIntervalsOfKnownShares) {
  struct Case {
    int wins, runs;
    double low, high;
  };
  // Worked out by hand from the Wilson score formula with z = 1.96.
  const Case cases[] = {
      {0, 10, 0.0, 0.2775},       {10, 10, 0.7225, 1.0}, {5, 10, 0.2366, 0.7634},
      {196, 200, 0.9496, 0.9922}, {1, 1, 0.2065, 1.0},   {16, 20, 0.5840, 0.9193},
  };
  for (const Case& c : cases) {
    app::Interval i = app::WilsonInterval(c.wins, c.runs);
    // The table is rounded to four decimals, which the tolerance allows for.
    EXPECT_NEAR(i.low, c.low, 5e-4) << c.wins << "/" << c.runs;
    EXPECT_NEAR(i.high, c.high, 5e-4) << c.wins << "/" << c.runs;
  }
}

TEST(PlayStats, NoRunsSayNothingOfTheShare) {
  app::Interval i = app::WilsonInterval(0, 0);
  // A share of 0 out of 0 is undefined, so the interval spans everything from 0 to 1.
  EXPECT_EQ(i.low, 0);
  EXPECT_EQ(i.high, 1);
}

TEST(PlayStats, Medians) {
  struct Case {
    std::vector<double> values;
    double median;
  };
  // The values come unsorted: {4, 1, 3, 2} has 2 and 3 in the middle, hence 2.5. An empty list
  // gives 0.
  const Case cases[] = {
      {{}, 0}, {{3}, 3}, {{2, 1}, 1.5}, {{5, 1, 3}, 3}, {{4, 1, 3, 2}, 2.5}, {{7, 7, 0, 7}, 7}, {{-1, 1}, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(app::Median(c.values), c.median) << c.values.size() << " values";
}
