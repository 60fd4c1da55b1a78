/*
 * Moves and resizes a wanted window to suit one screen. PlaceWindow picks the screen, takes the
 * frame's insets off its area, and fits each axis by itself with the same rule.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

namespace sdl {

namespace {

long long Overlap(const engine::WindowBox& a, const engine::WindowBox& b) {
  long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// The right and bottom edges lie outside, so a point on the border of two adjoining screens
// belongs to one of them.
bool Holds(const engine::WindowBox& area, long long x, long long y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// The list must not be empty, and the result refers into it.
const engine::WindowBox& ScreenOf(const engine::WindowBox& wanted, const std::vector<engine::WindowBox>& screens) {
  long long cx = wanted.x + wanted.width / 2LL, cy = wanted.y + wanted.height / 2LL;
  for (const auto& screen : screens)
    if (Holds(screen, cx, cy)) return screen;
  // Only a strictly larger overlap replaces the first screen, so it also wins when nothing
  // overlaps.
  const engine::WindowBox* best = &screens.front();
  for (const auto& screen : screens)
    if (Overlap(wanted, screen) > Overlap(wanted, *best)) best = &screen;
  return *best;
}

// One side: the length fits the room, and the start keeps it inside.
void Fit(int& start, int& length, int roomStart, int room, int minimum) {
  // The length comes first, since the range of the start depends on it. With room 500 and minimum
  // 720 the length is 500; with room 1000 from 0, a length of 400 pulls a start of 800 back to
  // 600.
  length = std::clamp(length, std::min(minimum, room), std::max(room, 1));
  start = std::clamp(start, roomStart, roomStart + std::max(room - length, 0));
}

}  // namespace

engine::WindowBox PlaceWindow(const engine::WindowBox& wanted, const std::vector<engine::WindowBox>& screens,
                              int minWidth, int minHeight, FrameInsets frame) {
  if (screens.empty()) return wanted;
  const engine::WindowBox& screen = ScreenOf(wanted, screens);
  engine::WindowBox placed = wanted;
  Fit(placed.x, placed.width, screen.x + frame.left, screen.width - frame.left - frame.right, minWidth);
  Fit(placed.y, placed.height, screen.y + frame.top, screen.height - frame.top - frame.bottom, minHeight);
  return placed;
}

}  // namespace sdl
