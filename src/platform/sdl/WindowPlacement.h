#pragma once

#include <vector>

#include "engine/Display.h"

namespace sdl {

// The space a window's frame takes around its inside, in points.
struct FrameInsets {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window that wants `wanted` opens: on the screen that holds its centre (else the one it
// overlaps most, else the first), no larger than that screen's usable area and wholly inside it,
// frame included, and no smaller than the minimum size where the area allows. With no screen
// known the wish stands as it is.
engine::WindowBox PlaceWindow(const engine::WindowBox& wanted, const std::vector<engine::WindowBox>& screens,
                              int minWidth, int minHeight, FrameInsets frame = {});

}  // namespace sdl
