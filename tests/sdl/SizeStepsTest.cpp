/*
 * Checks the rounding of a sprite's drawn size to a coarser step, which lets a growing sprite pass
 * through few distinct sizes. A table pins single results, then a sweep over sides 1 to 400 bounds
 * the error, the drift of the centre and the number of sizes.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/sdl/SizeSteps.h"

namespace {

// SDL_Rect is a plain C struct without an == of its own.
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

TEST(SizeSteps, GrowingSpritesTakeTheNearestStepAboutTheirCentre) {
  struct Case {
    const char* what;
    SDL_Rect drawn;
    int ownWidth, ownHeight;
    SDL_Rect stepped;
  };
  const Case cases[] = {
      {"at its own size", {10, 10, 81, 81}, 81, 81, {10, 10, 81, 81}},
      {"small", {5, 5, 20, 20}, 64, 64, {5, 5, 20, 20}},
      {"a panel", {0, 0, 600, 500}, 620, 640, {0, 0, 600, 500}},
      {"a piece popping, steps of 2", {100, 100, 61, 61}, 80, 80, {99, 99, 62, 62}},
      {"a spark, steps of 4", {10, 10, 75, 75}, 48, 48, {9, 9, 76, 76}},
      {"a big spark, steps of 8", {0, 0, 203, 203}, 48, 48, {1, 1, 200, 200}},
      {"not square, by its longer side", {0, 40, 130, 90}, 48, 48, {1, 41, 128, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Same(sdl::SteppedSize(c.drawn, c.ownWidth, c.ownHeight), c.stepped));
  }
}

TEST(SizeSteps, AFewSizesServeAWholeGrowthAndStayCloseToTheSizeAsked) {
  std::set<int> sizes;
  for (int side = 1; side <= 400; ++side) {
    SCOPED_TRACE(side);
    const SDL_Rect drawn{300, 300, side, side};
    const SDL_Rect stepped = sdl::SteppedSize(drawn, 48, 48);
    sizes.insert(stepped.w);
    // In whole numbers this allows an error of 4%: side 100 may change by 4, and a side below 25
    // may not change at all.
    EXPECT_LE(std::abs(stepped.w - side) * 25, side);
    // The centre moves by half a pixel at most.
    EXPECT_LE(std::abs((2 * stepped.x + stepped.w) - (2 * drawn.x + drawn.w)), 1);
  }
  // 24 small ones, the big ones above 256 one by one, and few between.
  EXPECT_LE(sizes.size(), 24u + (400u - 256u) + 60u);
}
