#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/DrawList.h"

namespace sdl {

// The rectangle less the hole (which lies inside it): the bands above and below the hole and
// the pieces left and right of it, some of them empty.
std::array<SDL_Rect, 4> Around(const SDL_Rect& r, const SDL_Rect& hole);

// The parts of the screen where a frame differs from the one painted before it, from each
// command's bounds in output pixels (`before` and `after` alongside the two frames' commands).
// A command that keeps its place in the order of the unchanged ones paints the same pixels, so
// only the commands that came, went or changed mark a part: where none of them reaches, every
// pixel is the composition of the same commands in the same order as before. None when the
// changed parts would cover most of the screen anyway, or the frames are too different to
// compare cheaply: then the whole screen is painted.
//
// `hiddenBefore` and `hiddenAfter` (empty, or one a command) are parts of each command's bounds
// that a later command covers with solid pixels in that frame; a command's change leaves them
// out. Such a pixel shows the later command, which, unless it changed too (and then marks its
// own bounds), covers it in both frames alike.
std::optional<std::vector<SDL_Rect>> ChangedRegions(const std::vector<engine::DrawCommand>& was,
                                                    const std::vector<SDL_Rect>& before,
                                                    const std::vector<engine::DrawCommand>& now,
                                                    const std::vector<SDL_Rect>& after, const SDL_Rect& screen,
                                                    const std::vector<SDL_Rect>& hiddenBefore = {},
                                                    const std::vector<SDL_Rect>& hiddenAfter = {});

}  // namespace sdl
