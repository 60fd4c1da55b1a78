#pragma once

#include <cstdint>

#include "platform/art/draw/Geometry.h"

namespace art {

// Straight (not premultiplied) colour, each channel 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

inline Rgba Mix(Rgba a, Rgba b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// Towards white or black, keeping the alpha.
inline Rgba Lighten(Rgba c, float t) { return {Mix(c.r, 1, t), Mix(c.g, 1, t), Mix(c.b, 1, t), c.a}; }
inline Rgba Darken(Rgba c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
inline Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
inline Rgba Greyed(Rgba c, float t) {
  const float y = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
  return Mix(c, Rgba{y, y, y, c.a}, t);
}

// Premultiplied colour of c at coverage `cover`, and one premultiplied colour laid over another.
inline Rgba Premultiply(Rgba c, float cover) {
  const float a = c.a * cover;
  return {c.r * a, c.g * a, c.b * a, a};
}
inline Rgba Over(Rgba top, Rgba below) {
  const float k = 1 - top.a;
  return {top.r + below.r * k, top.g + below.g * k, top.b + below.b * k, top.a + below.a * k};
}

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kBlack{0, 0, 0, 1};

}  // namespace art
