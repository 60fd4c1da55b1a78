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
  View Inner(Vec2 at, float unit, bool flip = false) const {
    return {ToPixel(at), scale * unit, mirror != flip};
  }
};

// Over paints on top, Add brightens (fire, light), Erase cuts the shape out of what is there,
// Tint recolours what is there without changing its coverage.
enum class Blend { Over, Add, Erase, Tint };

// An RGBA picture being drawn, kept premultiplied in floats until finished.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return w_; }
  int Height() const { return h_; }

  View view;

  // Fills the shape with the paint, anti-aliased over `feather` pixels (wider for soft glows
  // and shadows), at the given opacity.
  template <Shape S, class P>
  void Fill(const S& s, const P& paint, float feather = 1, float opacity = 1, Blend blend = Blend::Over);
  template <Shape S>
  void Fill(const S& s, Rgba c, float feather = 1, float opacity = 1, Blend blend = Blend::Over) {
    Fill(s, Solid{c}, feather, opacity, blend);
  }

  // The whole canvas, as a shape in view units.
  RoundBox Everything() const;

  Picture Finish() const;

 private:
  static constexpr int kTile = 8;
  void Put(int x, int y, Rgba c, float cover, Blend blend) {
    Rgba& d = px_[size_t(y) * w_ + x];
    const float a = c.a * cover;
    if (blend == Blend::Over) {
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
  std::vector<Rgba> px_;
};

inline float Coverage(float d, float feather) {
  if (feather <= 1) return Clamp01(0.5f - d / feather);
  return Smoothstep(feather / 2, -feather / 2, d);
}

template <Shape S, class P>
void Canvas::Fill(const S& s, const P& paint, float feather, float opacity, Blend blend) {
  const Box lb = s.Bounds();
  Box pb{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 corner : {Vec2{lb.x0, lb.y0}, Vec2{lb.x1, lb.y1}}) {
    const Vec2 q = view.ToPixel(corner);
    pb = pb.Join({q.x, q.y, q.x, q.y});
  }
  pb = pb.Inflate(feather + 1);
  const int x0 = std::max(0, int(std::floor(pb.x0))), y0 = std::max(0, int(std::floor(pb.y0)));
  const int x1 = std::min(w_, int(std::ceil(pb.x1))), y1 = std::min(h_, int(std::ceil(pb.y1)));
  const float scale = view.scale;
  // A tile whose centre is farther than this from the outline lies wholly on one side of it.
  const float sure = kTile * 0.71f * 1.25f + feather / 2 + 1;
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
      const Vec2 centre = view.ToLocal({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
      const float dc = s.Distance(centre) * scale;
      if (dc > sure) continue;
      const bool inside = dc < -sure;
      for (int y = ty; y < ey; ++y) {
        for (int x = tx; x < ex; ++x) {
          const Vec2 p = view.ToLocal({x + 0.5f, y + 0.5f});
          const float cover = inside ? 1 : Coverage(s.Distance(p) * scale, feather);
          if (cover <= 0) continue;
          Put(x, y, paint(p), cover * opacity, blend);
        }
      }
    }
  }
}

}  // namespace art
