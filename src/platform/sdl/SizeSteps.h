#pragma once

#include <SDL.h>

namespace sdl {

// Sprites that grow or shrink (a burst's sparks, a piece that pops) pass through a new size every
// frame, and a copy of the picture at each would be made for one frame only. Drawn from copies,
// such a sprite is drawn at the nearest of a few sizes instead, about its own centre: a step of a
// few pixels, at most 4 % of its size, so that a copy serves the frames until it grows past it.
// Pictures at their own size, small ones and big ones (panels, backdrops) keep the size asked.
SDL_Rect SteppedSize(const SDL_Rect& drawn, int ownWidth, int ownHeight);

}  // namespace sdl
