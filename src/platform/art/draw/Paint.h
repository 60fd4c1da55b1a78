// Paints give the colour at a point of a filled shape (in view units).
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/art/draw/Color.h"

namespace art {

struct Solid {
  Rgba c;
  static constexpr bool kPerRow = true;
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

// A ramp from top (y0) to bottom (y1); the canvas works it out once per row.
struct Vertical {
  float y0, y1;
  Ramp ramp;
  Vertical(const Box& b, Ramp r) : y0(b.y0), y1(b.y1), ramp(std::move(r)) {}
  static constexpr bool kPerRow = true;
  Rgba operator()(Vec2 p) const { return ramp.At((p.y - y0) / (y1 - y0)); }
};

// A vertical ramp asked again and again along rows: worked out once per row.
class RowCache {
 public:
  explicit RowCache(const Vertical& v) : v_(v) {}
  Rgba operator()(Vec2 p) {
    if (p.y != y_) {
      y_ = p.y;
      c_ = v_(p);
    }
    return c_;
  }

 private:
  const Vertical& v_;
  float y_ = -1e30f;
  Rgba c_;
};

// A paint worked out on a coarse grid and blended between its points: for smooth textures over
// large areas, where working out every pixel would take too long. The grid's rows are worked out
// when first read, so a band of a picture pays only for its own.
class Sampled {
 public:
  template <class P>
  Sampled(const P& paint, Box box, float cell) : paint_(paint), box_(box), cell_(cell) {
    w_ = int((box.x1 - box.x0) / cell) + 2;
    h_ = int((box.y1 - box.y0) / cell) + 2;
    rows_.resize(size_t(h_));
  }
  // Read for every pixel of large areas: kept inline.
  Rgba operator()(Vec2 p) const {
    const float fx = std::clamp((p.x - box_.x0) / cell_, 0.f, w_ - 1.001f);
    const float fy = std::clamp((p.y - box_.y0) / cell_, 0.f, h_ - 1.001f);
    const int i = int(fx), j = int(fy);
    const float tx = fx - i, ty = fy - j;
    const Rgba* r0 = Row(j) + i;
    const Rgba* r1 = Row(j + 1) + i;
    return Mix(Mix(r0[0], r0[1], tx), Mix(r1[0], r1[1], tx), ty);
  }

 private:
  const Rgba* Row(int j) const {
    std::vector<Rgba>& row = rows_[size_t(j)];
    if (row.empty()) {
      row.reserve(size_t(w_));
      for (int i = 0; i < w_; ++i) row.push_back(paint_(Vec2{box_.x0 + i * cell_, box_.y0 + j * cell_}));
    }
    return row.data();
  }

  std::function<Rgba(Vec2)> paint_;
  Box box_;
  float cell_;
  int w_, h_;
  mutable std::vector<std::vector<Rgba>> rows_;  // empty until first read
};

}  // namespace art
