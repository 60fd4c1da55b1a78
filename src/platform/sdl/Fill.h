#pragma once

#include <vector>

#include "engine/Math.h"

namespace sdl {

// The part of a picture that a radial fill shows, as a fan in the picture's unit square (u to the
// right, v down): the centre first, then the rim from the bottom middle, clockwise as on a clock
// face, up to `amount` of the full turn. Empty when nothing shows.
std::vector<engine::Vector2> RadialFillFan(float amount);

}  // namespace sdl
