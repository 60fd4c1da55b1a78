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
  const float scale = c.view.scale;
  if (look.shadow > 0) {
    c.Fill(Move(Inflate(s, look.outline), {0, look.shadow}), WithAlpha(kBlack, 0.4f), look.shadow * scale + 2);
  }
  const Rgba edge = Darken(look.base, look.edgeDark);
  const Vertical body(b, Ramp{{0, Lighten(look.base, 0.35f)}, {0.5f, look.base}, {1, Darken(look.base, 0.3f)}});
  const float outline = look.outline * scale;
  // Light falls from the top left of the screen: the lit rim is what the shape would leave
  // uncovered if it slid that way, the shaded rim the same on the far side.
  const Vec2 lit = Vec2{look.bevel * 0.7f, look.bevel} * scale;
  const float rim = Length(lit) + 1.5f;
  RowCache row(body);
  c.Shade(s, outline, rim + 1, [&](Vec2 p, float d, Vec2 g) {
    if (d < -rim) return Premultiply(row(p), 1);
    Rgba out = look.outline > 0 ? Premultiply(edge, Coverage(d - outline, 1)) : Rgba{};
    const float in = Coverage(d, 1);
    if (in <= 0) return out;
    Rgba colour = row(p);
    if (look.bevel > 0 && d > -rim) {
      const float light = 1 - Coverage(d - Dot(g, lit), 1.5f);
      const float dark = 1 - Coverage(d + Dot(g, lit), 1.5f);
      colour = Mix(colour, WithAlpha(kWhite, colour.a), 0.35f * light);
      colour = Mix(colour, WithAlpha(kBlack, colour.a), 0.22f * dark);
    }
    return Over(Premultiply(colour, in), out);
  });
  if (look.gloss) {
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const Ellipse shine{{(b.x0 + b.x1) / 2 - w * 0.06f, b.y0 + h * 0.27f}, {w * 0.36f, h * 0.2f}};
    c.Fill(Inflate(s, -look.bevel) & shine,
           Linear{{0, b.y0}, {0, b.y0 + h * 0.48f}, Ramp{WithAlpha(kWhite, 0.5f), WithAlpha(kWhite, 0.0f)}}, 2);
  }
}

// A raised glyph on a surface: its own outline, a fill lit from above and a faint drop.
template <Shape S>
void DrawEmblem(Canvas& c, const S& s, Rgba ink, Rgba edge, float outline = 2) {
  const float scale = c.view.scale;
  c.Fill(Move(Inflate(s, outline), {0, outline * 0.8f}), WithAlpha(kBlack, 0.3f), 3);
  const Vertical body(s.Bounds(), Ramp{Lighten(ink, 0.3f), Darken(ink, 0.12f)});
  const float drop = outline * 0.8f * scale;  // the lit rim along the top, pixels
  const float rim = drop + 1.2f;
  RowCache row(body);
  c.Shade(s, outline * scale, rim + 1, [&](Vec2 p, float d, Vec2 g) {
    const Rgba out = Premultiply(edge, Coverage(d - outline * scale, 1));
    const float in = Coverage(d, 1);
    if (in <= 0) return out;
    Rgba colour = row(p);
    if (d > -rim) colour = Mix(colour, WithAlpha(kWhite, colour.a), 0.35f * (1 - Coverage(d - g.y * drop, 1.2f)));
    return Over(Premultiply(colour, in), out);
  });
}

// A soft additive halo around a shape.
template <Shape S>
void DrawGlow(Canvas& c, const S& s, Rgba colour, float radius, float strength = 1) {
  c.Fill(Inflate(s, radius * 0.3f), colour, radius * c.view.scale, strength, Blend::Add);
}

// The tokens of the plain shapes, which many pictures draw, are compiled once, in Style.cpp.
extern template void DrawToken(Canvas&, const Circle&, const Look&);
extern template void DrawToken(Canvas&, const Ellipse&, const Look&);
extern template void DrawToken(Canvas&, const RoundBox&, const Look&);
extern template void DrawToken(Canvas&, const Capsule&, const Look&);
extern template void DrawToken(Canvas&, const Polygon&, const Look&);
extern template void DrawToken(Canvas&, const Inflated<Polygon>&, const Look&);
extern template void DrawToken(Canvas&, const Union<Capsule, Capsule>&, const Look&);
extern template void DrawToken(Canvas&, const AnyOf<Capsule>&, const Look&);

// A four-pointed twinkle.
void DrawSparkle(Canvas& c, Vec2 at, float size, Rgba colour);

}  // namespace art
