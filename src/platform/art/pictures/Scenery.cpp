/*
 * Paints its scenery straight onto the caller's Canvas as stacks of filled shapes, from back to
 * front, so later fills cover earlier ones. Nothing is kept between calls: the pieces with a
 * random look draw from the caller's Rng, so adding or reordering such calls changes whatever is
 * drawn after them with the same Rng. The temple sets its columns with DrawColumn and hands its
 * own brightness on to them. In those two, `light` becomes a darkening of 1 - light, so 1 leaves
 * the stone colours as written.
 */
#include "platform/art/pictures/Scenery.h"

namespace art {

// Rounding up keeps the last column and row of an odd size: a width of 721 gives 361 pixels,
// enough for 722. The scale of 0.5 lets callers go on using full-size coordinates, so x = 720
// lands at 360.
Canvas Distant(int w, int h) {
  Canvas c((w + 1) / 2, (h + 1) / 2);
  c.view.scale = 0.5f;
  return c;
}

void DrawSky(Canvas& c, const Box& area, Ramp ramp) {
  // The box grows by 2 pixels on each side, but the ramp is still measured over `area` itself.
  c.Fill(RoundBox{area.Centre(), {(area.x1 - area.x0) / 2 + 2, (area.y1 - area.y0) / 2 + 2}, 0},
         Vertical(area, std::move(ramp)));
}

void DrawSky(Canvas& c, const Box& area, Ramp ramp, const Sun& sun) {
  const auto light = [&](Vec2 p) {
    const Vec2 d = p - sun.at;
    const float r = Length(d);
    // The halo falls to about 0.37 of its strength at a distance of `glow` pixels.
    const float halo = std::exp(-r * r / (sun.glow * sun.glow));
    // The cosine peaks `rays` times in a turn, and the sixth power narrows each peak. Negative
    // values are cut to 0 first, because an even power would turn them positive and double the
    // number of beams.
    const float beam =
        std::pow(std::max(0.f, std::cos(std::atan2(d.y, d.x) * sun.rays)), 6.f) * sun.rayStrength * std::exp(-r / 900);
    // Runs from 0 at the top of the box to 1 at its bottom, so the box must have some height.
    const Rgba sky = ramp.At((p.y - area.y0) / (area.y1 - area.y0));
    const float k = halo + beam;
    return Rgba{std::min(1.f, sky.r + sun.colour.r * k), std::min(1.f, sky.g + sun.colour.g * k),
                std::min(1.f, sky.b + sun.colour.b * k), 1};
  };
  c.Fill(RoundBox{area.Centre(), {(area.x1 - area.x0) / 2 + 2, (area.y1 - area.y0) / 2 + 2}, 0},
         Sampled(light, area, 6));
}

void DrawCloud(Canvas& c, Rng& rng, Vec2 at, float width, Rgba light, Rgba shade) {
  AnyOf<Circle> puffs;
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    const float t = (i + 0.5f) / n - 0.5f;
    // The middle puff (t = 0) has a radius of 0.26 of the width and the outer ones (t = ±0.43)
    // about 0.17, before the random factor.
    const float r = width * (0.16f + 0.1f * (1 - std::abs(t) * 2)) * rng.Range(0.8f, 1.15f);
    puffs.parts.push_back(Circle{at + Vec2{t * width * 0.85f, -r * 0.35f + rng.Range(-0.04f, 0.04f) * width}, r});
  }
  const auto base = RoundBox{at + Vec2{0, width * 0.04f}, {width * 0.48f, width * 0.07f}, width * 0.07f};
  const Box b = puffs.Bounds();
  c.Fill(puffs | base, Vertical({b.x0, b.y0, b.x1, b.y1 + width * 0.1f}, Ramp{light, shade}), 2);
}

void DrawRange(Canvas& c, Rng& rng, float left, float right, float ridge, float rise, float bottom, Rgba top, Rgba base,
               int peaks) {
  std::vector<Vec2> pts{{left, bottom}};
  // Four steps to a peak: the sine goes 0, 0.71, 1, 0.71, 0 before the random shift. `peaks` must
  // be at least 1, since `steps` is a divisor below.
  const int steps = peaks * 4;
  for (int i = 0; i <= steps; ++i) {
    const float x = Mix(left, right, float(i) / steps);
    const float peak = std::abs(std::sin(float(i) / steps * kPi * peaks + rng.Range(-0.3f, 0.3f)));
    pts.push_back({x, ridge - rise * peak + rng.Range(-rise, rise) * 0.12f});
  }
  pts.push_back({right, bottom});
  const Polygon range(pts);
  c.Fill(range, Vertical({left, ridge - rise, right, bottom}, Ramp{top, base}), 1.5f);
}

void DrawColumn(Canvas& c, Vec2 foot, float width, float height, float light) {
  const float half = width / 2;
  // Leaves room for the capital above and the plinth below. A column 60 wide and 430 tall with its
  // foot at y = 420 has its shaft from 20 to 406.8. The height must be more than 0.72 of the
  // width, or the shaft has no length.
  const float shaftTop = foot.y - height + width * 0.5f, shaftBottom = foot.y - width * 0.22f;
  const RoundBox shaft{{foot.x, (shaftTop + shaftBottom) / 2}, {half * 0.86f, (shaftBottom - shaftTop) / 2}, 0};
  const Ramp marble{{0, Darken(Hex(0xB8AE9E), 1 - light)},
                    {0.3f, Darken(Hex(0xF8F4EC), 1 - light)},
                    {0.65f, Darken(Hex(0xE0D8C8), 1 - light)},
                    {1, Darken(Hex(0x8E8474), 1 - light)}};
  // Across the shaft the marble only changes with x: the light and the fluting are worked out
  // once along a line and read back for every row.
  const Rgba groove = Darken(Hex(0x6A6050), 1 - light);
  const float flute = half * 0.32f;
  const auto across = [&](Vec2 p) {
    // Grooves lie where u is a whole number. The shaft spans u from about -0.19 to 5.19, and the
    // limits on the next line keep only 1, 2, 3 and 4, dropping the two at its very edges.
    const float u = (p.x - foot.x) / flute + 2.5f;
    const float dip = Smoothstep(0.25f, 0, std::abs(u - std::round(u))) * (u > 0.4f && u < 4.6f);
    return Mix(marble.At((p.x - foot.x + half) / width), groove, dip * 0.35f);
  };
  c.Fill(shaft, Sampled(across, {foot.x - half, 0, foot.x + half, 1}, std::max(0.5f, width / 200)));
  const auto capital = RoundBox{{foot.x, shaftTop - width * 0.12f}, {half * 1.15f, width * 0.1f}, 2} |
                       RoundBox{{foot.x, shaftTop - width * 0.32f}, {half * 1.3f, width * 0.1f}, 1};
  const auto plinth = RoundBox{{foot.x, foot.y - width * 0.11f}, {half * 1.15f, width * 0.11f}, 1};
  c.Fill(capital | plinth, Linear{{foot.x - half, 0}, {foot.x + half, 0}, marble});
  c.Fill(Stroke(capital | plinth, 1.2f), WithAlpha(Darken(Hex(0x5A5040), 1 - light), 0.5f));
}

void DrawTemple(Canvas& c, Vec2 foot, float width, int columns, float light) {
  const Rgba stone = Darken(Hex(0xEDE6D8), 1 - light), shade = Darken(Hex(0xA89E8C), 1 - light);
  const float half = width / 2, step = width * 0.035f;
  for (int i = 0; i < 3; ++i) {
    // Each step up is a little narrower: 1.06, 1.03, then 1.0 of the half width.
    const float w = half * (1.06f - i * 0.03f);
    c.Fill(RoundBox{{foot.x, foot.y - step * (i + 0.5f)}, {w, step / 2}, 0},
           Vertical(Around(foot, 0, step * 3).Shift({0, -step * 3}), Ramp{stone, shade}));
    c.Fill(RoundBox{{foot.x, foot.y - step * i - 0.6f}, {w, 0.6f}, 0}, WithAlpha(kBlack, 0.25f));
  }
  const float base = foot.y - step * 3;
  const float colHeight = width * 0.5f, colWidth = width * 0.75f / (columns * 1.9f);
  // The dark interior has to come before the columns, which stand in front of it.
  c.Fill(RoundBox{{foot.x, base - colHeight * 0.5f}, {half * 0.92f, colHeight * 0.5f}, 0},
         WithAlpha(Darken(shade, 0.55f), 0.85f));
  for (int i = 0; i < columns; ++i) {
    // Dividing by columns - 1 puts the first and last column at the two ends, so at least two
    // columns are needed.
    const float x = foot.x - half * 0.85f + (half * 1.7f) * i / (columns - 1);
    DrawColumn(c, {x, base}, colWidth, colHeight, light);
  }
  const float top = base - colHeight - colWidth * 0.3f;
  const RoundBox frieze{{foot.x, top - width * 0.04f}, {half, width * 0.04f}, 0};
  c.Fill(frieze, Vertical(frieze.Bounds(), Ramp{stone, shade}));
  AnyOf<RoundBox> triglyphs;
  for (float x = foot.x - half + width * 0.03f; x < foot.x + half; x += width * 0.06f)
    triglyphs.parts.push_back(RoundBox{{x, top - width * 0.04f}, {width * 0.008f, width * 0.025f}, 0});
  c.Fill(triglyphs, WithAlpha(shade, 0.8f));
  const float eave = top - width * 0.08f;
  const Polygon pediment{
      {{foot.x - half * 1.06f, eave}, {foot.x + half * 1.06f, eave}, {foot.x, eave - width * 0.16f}}};
  c.Fill(pediment, Vertical(pediment.Bounds(), Ramp{stone, shade}));
  c.Fill(
      Inflate(
          Polygon{{{foot.x - half * 0.8f, eave - 2}, {foot.x + half * 0.8f, eave - 2}, {foot.x, eave - width * 0.12f}}},
          -1),
      WithAlpha(shade, 0.6f));
  c.Fill(Stroke(pediment, 1.5f), WithAlpha(Darken(shade, 0.4f), 0.6f));
}

void DrawEmbers(Canvas& c, Rng& rng, const Box& area, int count, Rgba colour) {
  for (int i = 0; i < count; ++i) {
    // The box limits only the centres of the sparks; their glow can reach outside it.
    const Vec2 at{rng.Range(area.x0, area.x1), rng.Range(area.y0, area.y1)};
    const float r = rng.Range(0.8f, 2.2f);
    DrawGlow(c, Circle{at, r}, colour, r * 3, 0.5f);
    c.Fill(Circle{at, r}, Lighten(colour, 0.5f), 1.5f, rng.Range(0.5f, 1), Blend::Add);
  }
}

void DrawBrazier(Canvas& c, Vec2 top, float size) {
  const Rgba iron = Hex(0x2E2620);
  c.Fill(Capsule{top + Vec2{-size * 0.3f, size * 0.2f}, top + Vec2{-size * 0.5f, size * 1.6f}, size * 0.05f} |
             Capsule{top + Vec2{size * 0.3f, size * 0.2f}, top + Vec2{size * 0.5f, size * 1.6f}, size * 0.05f} |
             Capsule{top + Vec2{0, size * 0.2f}, top + Vec2{0, size * 1.6f}, size * 0.05f},
         iron);
  DrawGlow(c, Circle{top + Vec2{0, -size * 0.4f}, size * 0.5f}, Hex(0xFF7A20), size * 2.2f, 0.55f);
  AnyOf<Capsule> flames;
  for (int i = -2; i <= 2; ++i) {
    // The middle flame is 0.9 of the size tall and the outer two 0.54. Tips are spaced closer than
    // roots, so the flames lean inwards.
    flames.parts.emplace_back(top + Vec2{i * size * 0.14f, 0},
                              top + Vec2{i * size * 0.1f, -size * (0.9f - std::abs(i) * 0.18f)}, size * 0.16f,
                              size * 0.02f);
  }
  c.Fill(flames,
         Linear{top, top - Vec2{0, size}, Ramp{{0, Hex(0xFFF0A0)}, {0.4f, Hex(0xFFA020)}, {1, Hex(0xE03A10, 0.2f)}}},
         2);
  // The half plane cuts the ellipse flat at `top`, giving the pan a level rim. It is filled last
  // to cover the roots of the flames.
  const auto pan = Ellipse{top + Vec2{0, size * 0.12f}, {size * 0.48f, size * 0.16f}} & HalfPlane{top, {0, -1}};
  c.Fill(pan, Vertical(pan.Bounds(), Ramp{Hex(0x8A6A40), iron}));
}

}  // namespace art
