/*
 * Provides small value types for positions, colours and areas, with the arithmetic to combine
 * them. Operators return new values and leave their operands alone. Distances and movement build
 * on the vectors' subtraction and length.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Exact comparison with no tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed where a Vector3 is expected; z becomes 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

// Moves `from` toward `to` by at most `step`, as a steady slide does.
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
  Vector3 d = to - from;
  float len = d.Length();
  // Landing exactly on the target prevents overshoot: from 0 to 10 by 4 gives 4, 8, then 10. The
  // zero test also keeps a negative step from dividing by zero.
  if (len <= step || len == 0) return to;
  return from + d * (step / len);
}

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  // Clamped, so t = 1.5 acts as 1 and never passes b.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + (b - a) * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Multiplies per channel, as a tint: white changes nothing, and 0.5 alpha on 0.5 gives 0.25.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

namespace colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the top-left corner
  // All edges count as inside, so two rectangles that touch both contain a point on their shared
  // edge.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace engine
