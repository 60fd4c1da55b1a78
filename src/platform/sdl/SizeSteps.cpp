#include "platform/sdl/SizeSteps.h"

#include <algorithm>

namespace sdl {

namespace {
// Up to this side every size is drawn as asked: such copies are cheap to make.
constexpr int kSmallestStepped = 24;
// Above this side (panels, backdrops), too: a step would show as a jolt.
constexpr int kLargestStepped = 256;

int Step(int side) { return side <= 64 ? 2 : side <= 128 ? 4 : 8; }

int Rounded(int length, int step) { return std::max(step, (length + step / 2) / step * step); }
}  // namespace

SDL_Rect SteppedSize(const SDL_Rect& drawn, int ownWidth, int ownHeight) {
  const int side = std::max(drawn.w, drawn.h);
  if ((drawn.w == ownWidth && drawn.h == ownHeight) || side <= kSmallestStepped || side > kLargestStepped ||
      drawn.w <= 0 || drawn.h <= 0)
    return drawn;
  const int step = Step(side);
  const int w = Rounded(drawn.w, step), h = Rounded(drawn.h, step);
  // The centre stays where it was, to the pixel; halves are rounded down alike for every size.
  const int cx2 = 2 * drawn.x + drawn.w, cy2 = 2 * drawn.y + drawn.h;
  return {(cx2 - w) >> 1, (cy2 - h) >> 1, w, h};
}

}  // namespace sdl
