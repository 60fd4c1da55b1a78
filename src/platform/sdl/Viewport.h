#pragma once

#include "engine/Math.h"

namespace sdl {

// Where the logical 720 × 1280 screen lands in the output: scaled to fit, centred, with bars on
// the two sides that are too long (letterboxing).
struct Viewport {
  float scale = 1;
  float x = 0, y = 0;  // output pixels of the logical screen's top-left corner

  static Viewport Fit(int outputWidth, int outputHeight);
  engine::Vector2 ToLogical(engine::Vector2 output) const { return {(output.x - x) / scale, (output.y - y) / scale}; }
  engine::Rect ToOutput(const engine::Rect& r) const {
    return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale};
  }
};

}  // namespace sdl
