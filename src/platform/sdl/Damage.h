#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/DrawList.h"

namespace sdl {

// The parts of the screen where a frame differs from the one painted before it, from each
// command's bounds in output pixels (`before` and `after` alongside the two frames' commands).
// A command that keeps its place in the order of the unchanged ones paints the same pixels, so
// only the commands that came, went or changed mark a part: where none of them reaches, every
// pixel is the composition of the same commands in the same order as before. None when the
// changed parts would cover most of the screen anyway, or the frames are too different to
// compare cheaply: then the whole screen is painted.
std::optional<std::vector<SDL_Rect>> ChangedRegions(const std::vector<engine::DrawCommand>& was,
                                                    const std::vector<SDL_Rect>& before,
                                                    const std::vector<engine::DrawCommand>& now,
                                                    const std::vector<SDL_Rect>& after, const SDL_Rect& screen);

}  // namespace sdl
