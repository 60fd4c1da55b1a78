/*
 * Gives window placement a wished box and a list of screens and compares the box that comes back.
 * The cases cover moving, shrinking, the choice of screen, the room for a frame and the minimum
 * size, down to a list with no screens.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "platform/sdl/WindowPlacement.h"

namespace engine {
// GoogleTest finds this by the argument's namespace, so it has to stay in engine, beside
// WindowBox; otherwise a failure would not print the box in this form.
void PrintTo(const WindowBox& b, std::ostream* out) {
  *out << b.width << "x" << b.height << " at " << b.x << "," << b.y;
}
}  // namespace engine

namespace {

using engine::WindowBox;

TEST(PlaceWindow, KeepsTheWindowWhollyOnTheScreenItFallsOn) {
  // Two screens side by side, each with a panel along its top.
  const std::vector<WindowBox> screens = {{0, 30, 1920, 1050}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowBox wanted, placed;
  };
  // Past the corner, x becomes 1920 - 540 = 1380 and y becomes 30 + 1050 - 960 = 120. The box at
  // 1600, -2000 covers 320 x 70 of the first screen but only 80 x 100 of the second, so the first
  // wins.
  for (const Case& c : {
           Case{"where it was left", {100, 100, 540, 960}, {100, 100, 540, 960}},
           Case{"on the second screen", {2200, 40, 540, 900}, {2200, 40, 540, 900}},
           Case{"under the panel", {100, 0, 540, 960}, {100, 30, 540, 960}},
           Case{"past the bottom right corner", {1500, 900, 540, 960}, {1380, 120, 540, 960}},
           Case{"taller than the screen", {100, 200, 600, 2000}, {100, 30, 600, 1050}},
           Case{"its centre on the second screen, partly off it", {2900, 100, 600, 900}, {2600, 100, 600, 900}},
           Case{"on no screen: the one it overlaps most", {1600, -2000, 400, 2100}, {1520, 30, 400, 1050}},
           Case{"on no screen at all: the first", {-9000, 9000, 4000, 6000}, {0, 30, 1920, 1050}},
           Case{"smaller than the game allows", {10, 40, 20, 30}, {10, 40, 180, 320}},
       })
    EXPECT_EQ(sdl::PlaceWindow(c.wanted, screens, 180, 320), c.placed) << c.what;
}

TEST(PlaceWindow, LeavesRoomForTheWindowFrame) {
  const std::vector<WindowBox> screens = {{0, 0, 1280, 1024}};
  sdl::FrameInsets frame{28, 2, 4, 2};
  EXPECT_EQ(sdl::PlaceWindow({0, 0, 540, 960}, screens, 180, 320, frame), (WindowBox{2, 28, 540, 960}));
  // The frame takes 28 and 4 from the height of 1024, which leaves 992.
  EXPECT_EQ(sdl::PlaceWindow({500, 300, 540, 1200}, screens, 180, 320, frame), (WindowBox{500, 28, 540, 992}));
}

TEST(PlaceWindow, ShrinksBelowTheMinimumOnlyForAScreenSmallerThanIt) {
  EXPECT_EQ(sdl::PlaceWindow({0, 0, 100, 100}, {{0, 0, 150, 240}}, 180, 320), (WindowBox{0, 0, 150, 240}));
}

TEST(PlaceWindow, WithNoScreenKnownTheWishStands) {
  EXPECT_EQ(sdl::PlaceWindow({-50, 70000, 9, 9}, {}, 180, 320), (WindowBox{-50, 70000, 9, 9}));
}

}  // namespace
