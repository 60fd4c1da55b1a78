#include <gmock/gmock.h>

#include <cmath>

#include "platform/sdl/Fill.h"
#include "platform/sdl/Viewport.h"

TEST(Viewport, FitsThePortraitScreenAndCentresIt) {
  struct Case {
    int w, h;
    float scale, x, y;
  };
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
  EXPECT_THAT(sdl::RadialFillFan(0.25f), ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0.5f)));
  EXPECT_THAT(sdl::RadialFillFan(0.5f),
              ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0), Near(0.5f, 0)));
  EXPECT_THAT(sdl::RadialFillFan(1), ElementsAre(Near(0.5f, 0.5f), Near(0.5f, 1), Near(0, 1), Near(0, 0), Near(1, 0),
                                                 Near(1, 1), Near(0.5f, 1)))
      << "a full turn closes where it began";
}
