// Points, boxes and scalar helpers shared by every drawing. Screen convention: y grows downward,
// so a positive angle turns clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace art {

constexpr float kPi = 3.14159265f;

struct Vec2 {
  float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
inline Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// With y downward, (1, 0) turned by kPi / 2 becomes (0, 1), which points down the screen.
inline Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// The point at `radius` from the origin in direction `radians`.
inline Vec2 Polar(float radians, float radius) { return {std::cos(radians) * radius, std::sin(radians) * radius}; }

inline float Clamp01(float x) { return std::clamp(x, 0.f, 1.f); }
// t is not clamped, so values outside 0 to 1 run on past a or b.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
// The edges may fall as well as rise, which Canvas's Coverage relies on: edges 4 and -4 with x = 2
// give t = 0.25 and a result of about 0.16. They must differ, or the division is by zero.
inline float Smoothstep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  Box Inflate(float r) const { return {x0 - r, y0 - r, x1 + r, y1 + r}; }
  // A box from 1e9 to -1e9 leaves the other unchanged, so Canvas::Cover starts from one.
  Box Join(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  // Boxes that do not overlap give an inverted result: 0 to 2 met with 5 to 8 is 5 to 2.
  Box Meet(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  Box Shift(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
  Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

inline Box Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

}  // namespace art
