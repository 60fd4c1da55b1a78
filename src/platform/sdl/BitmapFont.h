#pragma once

#include <SDL.h>

#include <string_view>

#include "engine/Graphics.h"

namespace sdl {

// The built-in 5 × 7 font that text falls back to when no font file can be found: printable
// ASCII, with '?' for any other character. Returns the text in `colour` on a clear ARGB8888
// surface, lines broken at spaces to fit `wrapWidth` (0: only at line breaks), or null for empty
// text.
SDL_Surface* RenderBitmapText(std::string_view utf8, int pixelSize, int wrapWidth, engine::TextAlign align,
                              SDL_Color colour = {255, 255, 255, 255});

}  // namespace sdl
