/*
 * Checks the arithmetic that places the 720 x 1280 screen in a window and the two forms of a
 * radial fill, a fan of points and runs of pixels per row. The viewport and fan are compared with
 * fixed values, while the rows are compared pixel by pixel with an angle worked out here
 * independently. In the fills y grows downwards, so the sweep goes from the bottom to the left,
 * top and right.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/sdl/Fill.h"
#include "platform/sdl/Viewport.h"

TEST(Viewport, FitsThePortraitScreenAndCentresIt) {
  struct Case {
    int w, h;
    float scale, x, y;
  };
  // The smaller ratio sets the scale and the spare length is halved: for 1920 x 1080, 1080 / 1280
  // = 0.84375, the width is 607.5 and x is (1920 - 607.5) / 2 = 656.25.
  for (Case c : {Case{720, 1280, 1, 0, 0}, Case{360, 640, 0.5f, 0, 0}, Case{1000, 1280, 1, 140, 0},
                 Case{720, 1480, 1, 0, 100}, Case{1920, 1080, 0.84375f, 656.25f, 0}}) {
    sdl::Viewport v = sdl::Viewport::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.y, c.y) << c.w << "x" << c.h;
    engine::Vector2 corner = v.ToLogical({v.x + 720 * v.scale, v.y + 1280 * v.scale});
    EXPECT_NEAR(corner.x, 720, 1e-3);
    EXPECT_NEAR(corner.y, 1280, 1e-3);
  }
}

MATCHER_P2(Near, x, y, "") { return std::abs(arg.x - x) < 1e-5f && std::abs(arg.y - y) < 1e-5f; }

TEST(RadialFill, SweepsClockwiseFromTheBottomPassingTheCorners) {
  using ::testing::ElementsAre;
  EXPECT_TRUE(sdl::RadialFillFan(0).empty());
  // The centre comes first, then the rim; a quarter turn passes the bottom left corner and ends
  // halfway up the left side.
  EXPECT_THAT(sdl::RadialFillFan(0.25f), ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0.5f)));
  EXPECT_THAT(sdl::RadialFillFan(0.5f),
              ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0), Near(0.5f, 0)));
  EXPECT_THAT(sdl::RadialFillFan(1), ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0), Near(1, 0),
                                                 Near(1, 1), Near(0.5f, 1)))
      << "a full turn closes where it began";
}

// Row by row, a radial fill shows exactly the pixels whose centres the sweep has passed: the
// angle clockwise from straight down, in the picture's unit square, below the fill's end.
TEST(RadialFill, RowsShowThePixelsTheSweepHasPassed) {
  constexpr float kTurn = 2 * 3.14159265f;
  struct Size {
    int w, h;
  };
  for (float amount : {0.05f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 0.999f})
    for (Size size : {Size{140, 140}, Size{37, 20}, Size{9, 50}, Size{1, 1}}) {
      SCOPED_TRACE(testing::Message() << amount << " of " << size.w << "x" << size.h);
      for (int y = 0; y < size.h; ++y) {
        auto runs = sdl::RadialFillRow(amount, size.w, size.h, y);
        ASSERT_LE(runs[0].first, runs[0].end);
        ASSERT_LE(runs[1].first, runs[1].end);
        // Past half a turn the unswept wedge can split a row, as just right of the centre at 0.9.
        if (runs[1].first < runs[1].end) {
          ASSERT_LT(runs[0].end, runs[1].first) << "two runs apart, left first";
        }
        for (int x = 0; x < size.w; ++x) {
          // Each axis is scaled by its own size, so angles on a 37 x 20 picture are those of the
          // square.
          float du = (x + 0.5f) / size.w - 0.5f, dv = (y + 0.5f) / size.h - 0.5f;
          float angle = std::atan2(-du, dv);
          // The right half comes out negative: straight right is -90 degrees and becomes 270.
          if (angle < 0) angle += kTurn;
          // Centres on a boundary ray may fall either way.
          if (std::abs(angle - amount * kTurn) < 1e-4f || angle < 1e-4f || kTurn - angle < 1e-4f) continue;
          bool shown = (runs[0].first <= x && x < runs[0].end) || (runs[1].first <= x && x < runs[1].end);
          EXPECT_EQ(shown, angle < amount * kTurn) << "at " << x << ", " << y;
        }
      }
    }
  auto whole = sdl::RadialFillRow(1, 30, 10, 4);
  EXPECT_EQ(whole[0].first, 0);
  EXPECT_EQ(whole[0].end, 30);
  // An empty fill still returns both runs, each with its end equal to its start.
  for (float none : {0.f, -1.f})
    for (const auto& run : sdl::RadialFillRow(none, 30, 10, 4)) EXPECT_EQ(run.first, run.end);
}
