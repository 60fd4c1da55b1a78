#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/Damage.h"

namespace {

constexpr SDL_Rect kScreen{0, 0, 720, 1280};

engine::DrawCommand At(const std::string& picture, float x, float y) {
  engine::DrawCommand cmd;
  cmd.picture = picture;
  cmd.dest = {x, y, 1, 1};
  return cmd;
}

long Area(const std::vector<SDL_Rect>& parts) {
  long area = 0;
  for (const SDL_Rect& p : parts) area += long{p.w} * p.h;
  return area;
}

bool Covers(const std::vector<SDL_Rect>& parts, int x, int y) {
  SDL_Point p{x, y};
  for (const SDL_Rect& r : parts)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

}  // namespace

// A wide band that moves (a shaking backdrop) and pieces falling in a column beside and below it
// are painted as parts of their own: joined, they would make a box as big as the screen.
TEST(ChangedRegions, AWideChangeAndSmallOnesNearItStayApart) {
  std::vector<engine::DrawCommand> was{At("backdrop", 0, 0)}, now{At("backdrop", 3, 0)};
  std::vector<SDL_Rect> before{{0, 100, 720, 430}}, after{{3, 100, 720, 430}};
  for (int row = 0; row < 9; ++row) {
    was.push_back(At("piece", 300, 530 + 80 * row));
    now.push_back(At("piece", 300, 536 + 80 * row));
    before.push_back({300, 530 + 80 * row, 80, 80});
    after.push_back({300, 536 + 80 * row, 80, 80});
  }
  auto parts = sdl::ChangedRegions(was, before, now, after, kScreen);
  ASSERT_TRUE(parts.has_value()) << "painted whole";
  EXPECT_LT(Area(*parts), 720 * 430 + 100 * 800);
  EXPECT_TRUE(Covers(*parts, 10, 120));
  EXPECT_TRUE(Covers(*parts, 340, 1200));
  EXPECT_FALSE(Covers(*parts, 100, 1000));
}

// A number rising a pixel a frame, and its neighbour, are painted as one part.
TEST(ChangedRegions, ChangesThatOverlapOrTouchAreJoined) {
  std::vector<engine::DrawCommand> was{At("+20", 100, 500), At("+30", 212, 500)};
  std::vector<engine::DrawCommand> now{At("+20", 100, 498), At("+30", 212, 498)};
  auto parts = sdl::ChangedRegions(was, {{100, 500, 110, 40}, {212, 500, 110, 40}}, now,
                                   {{100, 498, 110, 40}, {212, 498, 110, 40}}, kScreen);
  ASSERT_TRUE(parts.has_value());
  ASSERT_EQ(parts->size(), 1u);
  EXPECT_EQ(parts->front().x, 100);
  EXPECT_EQ(parts->front().y, 498);
  EXPECT_EQ(parts->front().w, 222);
  EXPECT_EQ(parts->front().h, 42);
}

// What a later command covers with solid pixels in a frame is left out of a change there; a
// change of the covering command itself still marks all it covered.
TEST(ChangedRegions, WhatALaterSolidPictureCoversIsLeftOut) {
  const std::vector<SDL_Rect> none{{0, 0, 0, 0}, {0, 0, 0, 0}};
  const std::vector<SDL_Rect> underPanel{{0, 640, 720, 640}, {0, 0, 0, 0}};
  struct Case {
    const char* what;
    std::vector<engine::DrawCommand> now;
    std::vector<SDL_Rect> after, hiddenAfter;
    bool panelPainted;
  };
  const std::vector<engine::DrawCommand> was{At("backdrop", 0, 0), At("panel", 0, 640)};
  const std::vector<SDL_Rect> before{{0, 0, 720, 1280}, {0, 640, 720, 640}};
  const Case cases[] = {
      {"the backdrop shakes",
       {At("backdrop", 4, 0), At("panel", 0, 640)},
       {{4, 0, 720, 1280}, {0, 640, 720, 640}},
       underPanel,
       false},
      {"the panel rises",
       {At("backdrop", 0, 0), At("panel", 0, 600)},
       {{0, 0, 720, 1280}, {0, 600, 720, 680}},
       {{0, 600, 720, 680}, {0, 0, 0, 0}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parts = sdl::ChangedRegions(was, before, c.now, c.after, kScreen, underPanel, c.hiddenAfter);
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(Covers(*parts, 360, 1000), c.panelPainted);
    if (!c.panelPainted) {
      EXPECT_TRUE(Covers(*parts, 360, 300)) << "what shows of the backdrop";
    }
  }
  auto whole = sdl::ChangedRegions(was, before, cases[0].now, cases[0].after, kScreen, none, none);
  EXPECT_FALSE(whole.has_value()) << "without what is hidden, the whole screen changed";
}
