#pragma once

#include "engine/DrawList.h"

namespace sdl {

// Whether two commands draw the same pixels in the same place.
bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b);
// Whether two frames would paint the same pixels, so a still screen need not be painted again.
bool SameFrame(const engine::DrawList& a, const engine::DrawList& b);

}  // namespace sdl
