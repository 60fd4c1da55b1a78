// Shapes as signed distance functions (negative inside), in the units of the canvas view.
// Combining them keeps distances exact or underestimated, which the canvas relies on to skip
// whole tiles that are surely inside or outside.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "platform/art/draw/Geometry.h"

namespace art {

template <class S>
concept Shape = requires(const S& s, Vec2 p) {
  { s.Distance(p) } -> std::convertible_to<float>;
  { s.Bounds() } -> std::convertible_to<Box>;
};

struct Circle {
  Vec2 c;
  float r;
  float Distance(Vec2 p) const { return Length(p - c) - r; }
  Box Bounds() const { return Around(c, r, r); }
};

struct Ellipse {
  Vec2 c;
  Vec2 r;
  float Distance(Vec2 p) const {
    const Vec2 q = p - c;
    const float k0 = Length({q.x / r.x, q.y / r.y});
    const float k1 = Length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1) / k1;
  }
  Box Bounds() const { return Around(c, r.x, r.y); }
};

// A rectangle of half size `half` with corners rounded by `radius`.
struct RoundBox {
  Vec2 c;
  Vec2 half;
  float radius = 0;
  float Distance(Vec2 p) const {
    const float qx = std::abs(p.x - c.x) - half.x + radius;
    const float qy = std::abs(p.y - c.y) - half.y + radius;
    return Length({std::max(qx, 0.f), std::max(qy, 0.f)}) + std::min(std::max(qx, qy), 0.f) - radius;
  }
  Box Bounds() const { return Around(c, half.x, half.y); }
};

// A segment thickened to radius ra at a and rb at b (a stroke, a limb, a blade).
struct Capsule {
  Vec2 a, b;
  float ra, rb;
  Capsule(Vec2 a, Vec2 b, float r) : a(a), b(b), ra(r), rb(r) {}
  Capsule(Vec2 a, Vec2 b, float ra, float rb) : a(a), b(b), ra(ra), rb(rb) {}
  float Distance(Vec2 p) const {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
    return Length(pa - ba * h) - Mix(ra, rb, h);
  }
  Box Bounds() const {
    const float r = std::max(ra, rb);
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Inflate(r);
  }
};

// A stroke of width `width` along the circle of radius r from angle `from` to `to` (radians,
// to > from), with round ends.
struct Arc {
  Vec2 c;
  float r, from, to, width;
  float Distance(Vec2 p) const;
  Box Bounds() const { return Around(c, r + width, r + width); }
};

// A closed polygon in any winding; exact distance.
class Polygon {
 public:
  explicit Polygon(std::vector<Vec2> points);
  float Distance(Vec2 p) const;
  Box Bounds() const { return box_; }

 private:
  struct Edge {
    Vec2 from, along;  // along: to the next corner
    float inverseLength2;
  };
  std::vector<Edge> edges_;
  Box box_;
};

// A regular star: `points` tips at radius outer, valleys at radius inner, first tip at `turn`.
Polygon Star(Vec2 c, int points, float outer, float inner, float turn = -kPi / 2);
// A regular polygon with `sides` corners, the first at `turn`.
Polygon Regular(Vec2 c, int sides, float radius, float turn = -kPi / 2);

// Everything on the negative side of the line through `point` with outward `normal` (unit).
struct HalfPlane {
  Vec2 point, normal;
  float Distance(Vec2 p) const { return Dot(p - point, normal); }
  Box Bounds() const { return {-1e6f, -1e6f, 1e6f, 1e6f}; }
};

template <Shape A, Shape B>
struct Union {
  A a;
  B b;
  float Distance(Vec2 p) const { return std::min(a.Distance(p), b.Distance(p)); }
  Box Bounds() const { return a.Bounds().Join(b.Bounds()); }
};

template <Shape A, Shape B>
struct Intersection {
  A a;
  B b;
  float Distance(Vec2 p) const { return std::max(a.Distance(p), b.Distance(p)); }
  Box Bounds() const { return a.Bounds().Meet(b.Bounds()); }
};

template <Shape A, Shape B>
struct Difference {
  A a;
  B b;
  float Distance(Vec2 p) const { return std::max(a.Distance(p), -b.Distance(p)); }
  Box Bounds() const { return a.Bounds(); }
};

template <Shape A, Shape B>
Union<A, B> operator|(A a, B b) {
  return {std::move(a), std::move(b)};
}
template <Shape A, Shape B>
Intersection<A, B> operator&(A a, B b) {
  return {std::move(a), std::move(b)};
}
template <Shape A, Shape B>
Difference<A, B> operator-(A a, B b) {
  return {std::move(a), std::move(b)};
}

// Grown by r (shrunk for negative r), with rounded corners.
template <Shape A>
struct Inflated {
  A a;
  float r;
  float Distance(Vec2 p) const { return a.Distance(p) - r; }
  Box Bounds() const { return a.Bounds().Inflate(std::max(r, 0.f)); }
};
template <Shape A>
Inflated<A> Inflate(A a, float r) {
  return {std::move(a), r};
}

// The band of width w centred on the outline.
template <Shape A>
struct Stroked {
  A a;
  float w;
  float Distance(Vec2 p) const { return std::abs(a.Distance(p)) - w / 2; }
  Box Bounds() const { return a.Bounds().Inflate(w / 2); }
};
template <Shape A>
Stroked<A> Stroke(A a, float w) {
  return {std::move(a), w};
}

template <Shape A>
struct Moved {
  A a;
  Vec2 d;
  float Distance(Vec2 p) const { return a.Distance(p - d); }
  Box Bounds() const { return a.Bounds().Shift(d); }
};
template <Shape A>
Moved<A> Move(A a, Vec2 d) {
  return {std::move(a), d};
}

template <Shape A>
struct Turned {
  A a;
  float angle;
  Vec2 pivot;
  float Distance(Vec2 p) const { return a.Distance(Rotate(p - pivot, -angle) + pivot); }
  Box Bounds() const {
    const Box b = a.Bounds();
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
      const Vec2 q = Rotate(corner - pivot, angle) + pivot;
      out = out.Join({q.x, q.y, q.x, q.y});
    }
    return out;
  }
};
template <Shape A>
Turned<A> Turn(A a, float angle, Vec2 pivot) {
  return {std::move(a), angle, pivot};
}

// Uniformly scaled by k about pivot.
template <Shape A>
struct Scaled {
  A a;
  float k;
  Vec2 pivot;
  float Distance(Vec2 p) const { return a.Distance((p - pivot) / k + pivot) * k; }
  Box Bounds() const {
    const Box b = a.Bounds();
    return {(b.x0 - pivot.x) * k + pivot.x, (b.y0 - pivot.y) * k + pivot.y, (b.x1 - pivot.x) * k + pivot.x,
            (b.y1 - pivot.y) * k + pivot.y};
  }
};
template <Shape A>
Scaled<A> Scale(A a, float k, Vec2 pivot) {
  return {std::move(a), k, pivot};
}

// The shape together with its mirror image across the vertical line x = axis.
template <Shape A>
struct Mirrored {
  A a;
  float axis;
  float Distance(Vec2 p) const { return std::min(a.Distance(p), a.Distance({2 * axis - p.x, p.y})); }
  Box Bounds() const {
    const Box b = a.Bounds();
    return b.Join({2 * axis - b.x1, b.y0, 2 * axis - b.x0, b.y1});
  }
};
template <Shape A>
Mirrored<A> MirrorX(A a, float axis) {
  return {std::move(a), axis};
}

// A run-time list of one kind of shape, united.
template <Shape A>
struct AnyOf {
  std::vector<A> parts;
  float Distance(Vec2 p) const {
    float d = 1e9f;
    for (const A& s : parts) d = std::min(d, s.Distance(p));
    return d;
  }
  Box Bounds() const {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const A& s : parts) b = b.Join(s.Bounds());
    return b;
  }
};

// A capsule chain through the points (a bent limb, a tail, a letter stroke).
AnyOf<Capsule> Chain(const std::vector<Vec2>& points, float r0, float r1);

// Distances sampled on a grid: a complex shape evaluated once and then read cheaply by every
// layer that outlines, shades or shadows it. Beyond `reach` from every part it reads `reach`.
// The grid is worked out a row at a time when first read, so drawing a band of a picture pays
// only for the rows it touches; copies (the field inflated or moved) share the rows worked out.
class Field {
 public:
  Field(Box box, float cell, float reach);
  void Add(const Capsule& part);
  // Read for every pixel of several layers: kept inline.
  float Distance(Vec2 p) const {
    const float fx = (p.x - box_.x0) / cell_, fy = (p.y - box_.y0) / cell_;
    if (fx < 0 || fy < 0 || fx >= w_ - 1 || fy >= h_ - 1) return reach_;
    const int i = int(fx), j = int(fy);
    const float tx = fx - i, ty = fy - j;
    const float* row0 = Row(j) + i;
    const float* row1 = Row(j + 1) + i;
    return Mix(Mix(row0[0], row0[1], tx), Mix(row1[0], row1[1], tx), ty);
  }
  Box Bounds() const { return box_; }

 private:
  struct Part {
    Capsule shape;
    int i0, i1, j0, j1;  // the grid points within reach of it
  };
  struct Grid {
    std::vector<Part> parts;
    std::unique_ptr<float[]> d;
    std::vector<char> ready;
  };
  const float* Row(int j) const {
    if (!grid_->ready[size_t(j)]) MakeRow(j);
    return &grid_->d[size_t(j) * w_];
  }
  void MakeRow(int j) const;

  Box box_;
  float cell_, reach_;
  int w_, h_;
  std::shared_ptr<Grid> grid_;
};

}  // namespace art
