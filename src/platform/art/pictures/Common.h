// Helpers shared by the picture files.
#pragma once

#include "platform/art/draw/Noise.h"
#include "platform/art/draw/Style.h"

namespace art {

// A square canvas drawn in units of 1/100 of its side.
inline Canvas Square(int px) {
  Canvas c(px, px);
  c.view.scale = px / 100.f;
  return c;
}

// The wedge of the disc (c, r) between the angles from and to (to > from, less than pi apart).
inline auto Sector(Vec2 c, float r, float from, float to) {
  return Circle{c, r} & HalfPlane{c, Polar(from - kPi / 2, 1)} & HalfPlane{c, Polar(to + kPi / 2, 1)};
}

// Fully saturated hue, 0..1 around the colour wheel.
Rgba Hue(float h, float light = 0);

}  // namespace art
