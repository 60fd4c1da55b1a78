#pragma once

#include <vector>

#include "platform/art/Picture.h"
#include "platform/art/draw/Paint.h"
#include "platform/art/draw/Shapes.h"

namespace art {

// Maps view units to pixels: pixel = origin + local × scale (x negated when mirrored).
struct View {
  Vec2 origin{0, 0};
  float scale = 1;
  bool mirror = false;

  Vec2 ToPixel(Vec2 p) const { return {origin.x + (mirror ? -p.x : p.x) * scale, origin.y + p.y * scale}; }
  Vec2 ToLocal(Vec2 px) const {
    const float x = (px.x - origin.x) / scale;
    return {mirror ? -x : x, (px.y - origin.y) / scale};
  }
  // A view placed inside this one: `at` and `unit` are in this view's units.
  View Inner(Vec2 at, float unit, bool flip = false) const { return {ToPixel(at), scale * unit, mirror != flip}; }
};

// Over paints on top, Add brightens (fire, light), Erase cuts the shape out of what is there,
// Tint recolours what is there without changing its coverage.
enum class Blend { Over, Add, Erase, Tint };

// While one lives, canvases made on its thread keep only a band of rows of the picture being
// made (`height` rows high), so that the bands of a big picture are drawn side by side on
// several threads, each in little memory. A canvas of another height, such as a distant layer
// drawn at half size, keeps the matching rows and a margin for enlarging it.
class BandOfRows {
 public:
  BandOfRows(int first, int end, int height);
  ~BandOfRows();
  BandOfRows(const BandOfRows&) = delete;
  BandOfRows& operator=(const BandOfRows&) = delete;

 private:
  const BandOfRows* outer_;
  int first_, end_, height_;
  friend class Canvas;
};

// An RGBA picture being drawn, kept premultiplied in floats until finished. Each row is worked
// out on its own, so a band of rows comes out exactly as it does in the whole picture.
class Canvas {
 public:
  Canvas(int width, int height);

  View view;

  // Fills the shape with the paint, anti-aliased over `feather` pixels (wider for soft glows
  // and shadows), at the given opacity.
  template <Shape S, class P>
  void Fill(const S& s, const P& paint, float feather = 1, float opacity = 1, Blend blend = Blend::Over);
  template <Shape S>
  void Fill(const S& s, Rgba c, float feather = 1, float opacity = 1, Blend blend = Blend::Over) {
    Fill(s, Solid{c}, feather, opacity, blend);
  }

  // Paints every pixel inside the shape or within `reach` pixels of it with the premultiplied
  // colour shade(p, d, g) returns, d being the pixel's distance from the outline in pixels and g
  // how that distance grows per pixel to the right and down: for looks made of several layers
  // that all follow one outline, worked out in one pass. Deeper inside than `deep` pixels the
  // look must not depend on d or g, which are then only estimated.
  template <Shape S, class F>
  void Shade(const S& s, float reach, float deep, F shade);

  // Lays `small`, drawn at 1/k of this canvas's size, over it, enlarged smoothly: for soft,
  // distant layers that do not need every pixel worked out. The small canvas is used up, so
  // that its memory is free again before this one is finished.
  void Enlarge(Canvas small, int k);

  // The whole canvas, as a shape in view units.
  RoundBox Everything() const;

  // The rows kept (all of them unless made within a band), as a picture of that many rows.
  Picture Finish() const;

 private:
  struct Span {
    int x0, y0, x1, y1;
  };
  static constexpr float kSoft = 8;  // pixels of feather from which coverage is sampled coarsely
  // The pixels that a shape with these bounds and this much feather can touch, in the whole
  // canvas: a coarse grid anchored there falls on the same points in every band.
  Span Cover(const Box& local, float feather) const {
    Box pb{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {Vec2{local.x0, local.y0}, Vec2{local.x1, local.y1}}) {
      const Vec2 q = view.ToPixel(corner);
      pb = pb.Join({q.x, q.y, q.x, q.y});
    }
    pb = pb.Inflate(feather + 1);
    return {std::max(0, int(std::floor(pb.x0))), std::max(0, int(std::floor(pb.y0))),
            std::min(w_, int(std::ceil(pb.x1))), std::min(h_, int(std::ceil(pb.y1)))};
  }
  int FirstRow(const Span& s) const { return std::max(s.y0, top_); }
  int EndRow(const Span& s) const { return std::min(s.y1, bottom_); }
  Rgba& At(int x, int y) { return px_[size_t(y - top_) * w_ + x]; }
  void PutPremultiplied(int x, int y, Rgba c) {
    Rgba& d = At(x, y);
    d = {c.r + d.r * (1 - c.a), c.g + d.g * (1 - c.a), c.b + d.b * (1 - c.a), c.a + d.a * (1 - c.a)};
  }
  void Put(int x, int y, Rgba c, float cover, Blend blend) {
    Rgba& d = At(x, y);
    const float a = c.a * cover;
    if (blend == Blend::Over && a >= 1) {
      d = {c.r, c.g, c.b, 1};
    } else if (blend == Blend::Over) {
      d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
    } else if (blend == Blend::Add) {
      d = {c.r * a + d.r, c.g * a + d.g, c.b * a + d.b, a + d.a * (1 - a)};
    } else if (blend == Blend::Erase) {
      d = {d.r * (1 - a), d.g * (1 - a), d.b * (1 - a), d.a * (1 - a)};
    } else {
      d = {d.r * (1 - a) + c.r * a * d.a, d.g * (1 - a) + c.g * a * d.a, d.b * (1 - a) + c.b * a * d.a, d.a};
    }
  }

  int w_, h_;
  int top_, bottom_;  // the rows kept
  std::vector<Rgba> px_;
};

// Fills that many pictures make, compiled once, in Canvas.cpp: glows round circles, plain
// ellipses and capsules, and radial discs.
extern template void Canvas::Fill(const Inflated<Circle>&, const Solid&, float, float, Blend);
extern template void Canvas::Fill(const Ellipse&, const Solid&, float, float, Blend);
extern template void Canvas::Fill(const Capsule&, const Solid&, float, float, Blend);
extern template void Canvas::Fill(const Circle&, const Radial&, float, float, Blend);

inline float Coverage(float d, float feather) {
  if (feather <= 1) return Clamp01(0.5f - d / feather);
  return Smoothstep(feather / 2, -feather / 2, d);
}

template <Shape S, class P>
void Canvas::Fill(const S& s, const P& paint, float feather, float opacity, Blend blend) {
  const Span span = Cover(s.Bounds(), feather);
  if (FirstRow(span) >= EndRow(span)) return;
  const float scale = view.scale;
  if (feather >= kSoft) {
    // Soft edges vary slowly: work the coverage out on a coarse grid, blend between its points,
    // and skip the blocks of the grid that are wholly clear.
    const int cell = int(feather / 4);
    const int gw = (span.x1 - span.x0) / cell + 2, gh = (span.y1 - span.y0) / cell + 2;
    // Only the grid rows round the rows kept.
    const int j0 = std::max(0, (top_ - span.y0) / cell), j1 = std::min(gh, (bottom_ - span.y0) / cell + 2);
    std::vector<float> grid(size_t(gw) * (j1 - j0));
    for (int j = j0; j < j1; ++j) {
      for (int i = 0; i < gw; ++i) {
        const Vec2 p = view.ToLocal({float(span.x0 + i * cell), float(span.y0 + j * cell)});
        grid[size_t(j - j0) * gw + i] = Coverage(s.Distance(p) * scale, feather) * opacity;
      }
    }
    for (int j = j0; j + 1 < j1; ++j) {
      for (int i = 0; i + 1 < gw; ++i) {
        const float* g0 = &grid[size_t(j - j0) * gw + i];
        const float* g1 = g0 + gw;
        if (g0[0] + g0[1] + g1[0] + g1[1] < 0.002f) continue;
        const int bx = span.x0 + i * cell, by = span.y0 + j * cell;
        for (int y = std::max(by, top_); y < std::min({by + cell, span.y1, bottom_}); ++y) {
          const float ty = (y + 0.5f - by) / cell;
          const float left = Mix(g0[0], g1[0], ty), right = Mix(g0[1], g1[1], ty);
          for (int x = bx; x < std::min(bx + cell, span.x1); ++x) {
            const float a = Mix(left, right, (x + 0.5f - bx) / cell);
            if (a > 0.002f) Put(x, y, paint(view.ToLocal({x + 0.5f, y + 0.5f})), a, blend);
          }
        }
      }
    }
    return;
  }
  // Beyond this many pixels from the outline the coverage is exactly 0 or 1. Along a row, a
  // pixel that far from the outline vouches for its neighbours up to its distance (a little
  // less, since some shapes only estimate their distance), so those are skipped or filled whole.
  const float edge = feather / 2 + 0.5f;
  for (int y = FirstRow(span); y < EndRow(span); ++y) {
    const float py = y + 0.5f;
    Rgba rowColour{};
    if constexpr (requires { P::kPerRow; }) rowColour = paint(view.ToLocal({0, py}));
    const auto colour = [&](Vec2 p) {
      if constexpr (requires { P::kPerRow; }) {
        return rowColour;
      } else {
        return paint(p);
      }
    };
    int x = span.x0;
    while (x < span.x1) {
      const Vec2 p = view.ToLocal({x + 0.5f, py});
      const float d = s.Distance(p) * scale;
      if (d > edge) {
        x += std::max(1, int((d - edge) * 0.9f));
        continue;
      }
      if (d < -edge) {
        const int run = std::min(span.x1, x + std::max(1, int((-d - edge) * 0.9f)));
        if constexpr (requires { P::kPerRow; }) {
          if (blend == Blend::Over) {
            const Rgba c = Premultiply(rowColour, opacity);
            for (; x < run; ++x) PutPremultiplied(x, y, c);
            continue;
          }
        }
        if (blend == Blend::Over && opacity >= 1) {
          for (; x < run; ++x) PutPremultiplied(x, y, Premultiply(colour(view.ToLocal({x + 0.5f, py})), 1));
          continue;
        }
        for (; x < run; ++x) Put(x, y, colour(view.ToLocal({x + 0.5f, py})), opacity, blend);
        continue;
      }
      Put(x, y, colour(p), Coverage(d, feather) * opacity, blend);
      ++x;
    }
  }
}

template <Shape S, class F>
void Canvas::Shade(const S& s, float reach, float deep, F shade) {
  const Span span = Cover(s.Bounds(), reach);
  if (span.x0 >= span.x1) return;
  const float scale = view.scale;
  // Distances of the row above, to tell how the distance changes downward without working out
  // another one; the change to the right comes from the pixel before.
  std::vector<float> above(size_t(span.x1 - span.x0));
  std::vector<int> aboveRow(size_t(span.x1 - span.x0), -2);
  // Within a band, the row above it is worked out too, unpainted, for its distances.
  for (int y = std::max(span.y0, top_ - 1); y < EndRow(span); ++y) {
    const bool paint = y >= top_;
    int x = span.x0, before = -2;
    float beforeD = 0;
    while (x < span.x1) {
      const Vec2 p = view.ToLocal({x + 0.5f, y + 0.5f});
      const float d = s.Distance(p) * scale;
      if (d > reach + 0.5f) {
        x += std::max(1, int((d - reach - 0.5f) * 0.9f));
        continue;
      }
      if (d < -deep) {
        const int run = std::min(span.x1, x + std::max(1, int((-d - deep) * 0.9f)));
        if (!paint) x = run;
        for (; x < run; ++x) PutPremultiplied(x, y, shade(view.ToLocal({x + 0.5f, y + 0.5f}), -deep - 1, Vec2{}));
        continue;
      }
      const size_t k = size_t(x - span.x0);
      const float gx = before == x - 1 ? d - beforeD : s.Distance(view.ToLocal({x + 1.5f, y + 0.5f})) * scale - d;
      const float gy = aboveRow[k] == y - 1 ? d - above[k] : s.Distance(view.ToLocal({x + 0.5f, y + 1.5f})) * scale - d;
      before = x;
      beforeD = above[k] = d;
      aboveRow[k] = y;
      if (paint) {
        const Rgba c = shade(p, d, Vec2{gx, gy});
        if (c.a > 0) PutPremultiplied(x, y, c);
      }
      ++x;
    }
  }
}

}  // namespace art
