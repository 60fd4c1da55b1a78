// Pieces of landscape and architecture for the stages and backgrounds, drawn in pixels.
#pragma once

#include "platform/art/pictures/Common.h"

namespace art {

// A sun in the sky: a halo of `glow` pixels and `rays` beams of light fanning out from it.
struct Sun {
  Vec2 at;
  float glow;
  Rgba colour;
  int rays;
  float rayStrength;
};

// A canvas at half the size of a w × h picture, drawn in the picture's pixels, for its soft
// distant layers (see Canvas::Enlarge).
Canvas Distant(int w, int h);

// Fills the box (and a little beyond, so that it meets what is drawn next to it without a seam)
// with a vertical ramp (top to bottom), with the sun's light added when there is one.
void DrawSky(Canvas& c, const Box& area, Ramp ramp);
void DrawSky(Canvas& c, const Box& area, Ramp ramp, const Sun& sun);
// A soft heap of round puffs centred on `at`, `width` across.
void DrawCloud(Canvas& c, Rng& rng, Vec2 at, float width, Rgba light, Rgba shade);
// A mountain range whose ridge wanders around `ridge` by up to `rise`, down to `bottom`.
void DrawRange(Canvas& c, Rng& rng, float left, float right, float ridge, float rise, float bottom, Rgba top, Rgba base,
               int peaks);
// A fluted marble column standing on `foot`, `width` wide and `height` tall.
void DrawColumn(Canvas& c, Vec2 foot, float width, float height, float light = 1);
// A temple front: steps, columns, frieze and pediment, standing on `foot`.
void DrawTemple(Canvas& c, Vec2 foot, float width, int columns, float light = 1);
// Sparks drifting upward in the box.
void DrawEmbers(Canvas& c, Rng& rng, const Box& area, int count, Rgba colour);
// A pan of fire on a tripod, its flames reaching up from `top`.
void DrawBrazier(Canvas& c, Vec2 top, float size);

}  // namespace art
