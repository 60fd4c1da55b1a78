// Paints give the colour at a point of a filled shape (in view units).
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/art/draw/Color.h"

namespace art {

struct Solid {
  Rgba c;
  Rgba operator()(Vec2) const { return c; }
};

struct Stop {
  float at;
  Rgba c;
};

// Colour along 0..1 through stops given in rising order.
class Ramp {
 public:
  Ramp(std::initializer_list<Stop> stops) : stops_(stops) {}
  Ramp(Rgba from, Rgba to) : stops_{{0, from}, {1, to}} {}
  Rgba At(float t) const;

 private:
  std::vector<Stop> stops_;
};

struct Linear {
  Vec2 from, to;
  Ramp ramp;
  Rgba operator()(Vec2 p) const {
    const Vec2 d = to - from;
    return ramp.At(Dot(p - from, d) / Dot(d, d));
  }
};

struct Radial {
  Vec2 c;
  float r;
  Ramp ramp;
  Rgba operator()(Vec2 p) const { return ramp.At(Length(p - c) / r); }
};

// A vertical ramp over a box, light at the top: the usual body shading of the game's shapes.
inline Linear Vertical(const Box& b, Ramp ramp) {
  return {{b.x0, b.y0}, {b.x0, b.y1}, std::move(ramp)};
}

}  // namespace art
