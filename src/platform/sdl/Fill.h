#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"

namespace sdl {

// The part of a picture that a radial fill shows, as a fan in the picture's unit square (u to the
// right, v down): the centre first, then the rim from the bottom middle, clockwise as on a clock
// face, up to `amount` of the full turn. Empty when nothing shows.
std::vector<engine::Vector2> RadialFillFan(float amount);

// Columns [first, end) of a row of pixels; empty when first == end.
struct Columns {
  int first = 0, end = 0;
};
// The pixels of row `row` of a `width` x `height` picture that the same fill shows (those whose
// centres lie in the fan), as up to two runs, left to right: a row meets the fan once, or twice
// past half a turn.
std::array<Columns, 2> RadialFillRow(float amount, int width, int height, int row);

}  // namespace sdl
