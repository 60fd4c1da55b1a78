// The game's look: bold outlined shapes with a soft drop shadow, a light rim at the top left, a
// darker one at the bottom right and a gloss highlight, like enamel on bronze.
#pragma once

#include "platform/art/draw/Canvas.h"

namespace art {

struct Look {
  Rgba base;
  float outline = 3;  // view units
  float shadow = 3;   // drop of the shadow, view units; 0 for none
  float bevel = 3;    // width of the lit and shaded rims, view units
  bool gloss = true;
  float edgeDark = 0.6f;  // how much darker than the base the outline is
};

// Bronze, gold and steel as ramps across a surface (0 = lit side).
Ramp Bronze();
Ramp Gold();
Ramp Steel();
Ramp Marble();

template <Shape S>
void DrawToken(Canvas& c, const S& s, const Look& look) {
  const Box b = s.Bounds();
  const float px = 1 / c.view.scale;  // one pixel in view units
  if (look.shadow > 0) {
    c.Fill(Move(Inflate(s, look.outline), {0, look.shadow}), WithAlpha(kBlack, 0.4f), look.shadow / px + 2);
  }
  if (look.outline > 0) c.Fill(Inflate(s, look.outline), Darken(look.base, look.edgeDark));
  c.Fill(s, Vertical(b, Ramp{{0, Lighten(look.base, 0.35f)}, {0.5f, look.base}, {1, Darken(look.base, 0.3f)}}));
  if (look.bevel > 0) {
    const float k = look.bevel;
    c.Fill(s - Move(s, {k * 0.7f, k}), WithAlpha(kWhite, 0.35f), 1.5f);
    c.Fill(s - Move(s, {-k * 0.7f, -k}), WithAlpha(kBlack, 0.22f), 1.5f);
  }
  if (look.gloss) {
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const Ellipse shine{{(b.x0 + b.x1) / 2 - w * 0.06f, b.y0 + h * 0.27f}, {w * 0.36f, h * 0.2f}};
    c.Fill(Inflate(s, -look.bevel) & shine,
           Linear{{0, b.y0}, {0, b.y0 + h * 0.48f}, Ramp{WithAlpha(kWhite, 0.5f), WithAlpha(kWhite, 0.0f)}},
           2);
  }
}

// A raised glyph on a surface: its own outline, a fill lit from above and a faint drop.
template <Shape S>
void DrawEmblem(Canvas& c, const S& s, Rgba ink, Rgba edge, float outline = 2) {
  const Box b = s.Bounds();
  c.Fill(Move(Inflate(s, outline), {0, outline * 0.8f}), WithAlpha(kBlack, 0.3f), 3);
  c.Fill(Inflate(s, outline), edge);
  c.Fill(s, Vertical(b, Ramp{Lighten(ink, 0.3f), Darken(ink, 0.12f)}));
  c.Fill(s - Move(s, {0, outline * 0.8f}), WithAlpha(kWhite, 0.35f), 1.2f);
}

// A soft additive halo around a shape.
template <Shape S>
void DrawGlow(Canvas& c, const S& s, Rgba colour, float radius, float strength = 1) {
  c.Fill(Inflate(s, radius * 0.3f), colour, radius * c.view.scale, strength, Blend::Add);
}

// A four-pointed twinkle.
void DrawSparkle(Canvas& c, Vec2 at, float size, Rgba colour);

}  // namespace art
