/*
 * Defines the metal and marble ramps and the sparkle, and holds the compiled DrawToken bodies that
 * the header declares extern for the plain shapes.
 */
#include "platform/art/draw/Style.h"

namespace art {

Ramp Bronze() {
  return {
      {0, Hex(0xFFD9A0)}, {0.25f, Hex(0xD9954A)}, {0.55f, Hex(0xA8652A)}, {0.8f, Hex(0xC98340)}, {1, Hex(0x6E3D17)}};
}

Ramp Gold() {
  return {{0, Hex(0xFFF6C8)}, {0.3f, Hex(0xFFD24A)}, {0.6f, Hex(0xE09A1E)}, {0.82f, Hex(0xF5C040)}, {1, Hex(0x9A5A0C)}};
}

Ramp Steel() {
  return {{0, Hex(0xFFFFFF)}, {0.35f, Hex(0xD5DEE8)}, {0.5f, Hex(0x8D9BAA)}, {0.7f, Hex(0xC4CED8)}, {1, Hex(0x5C6876)}};
}

Ramp Marble() { return {{0, Hex(0xFBF8F2)}, {0.6f, Hex(0xEAE3D6)}, {1, Hex(0xCFC5B4)}}; }

// Keep this list in step with the extern one in the header: a shape declared there but not
// instantiated here fails at link time.
template void DrawToken(Canvas&, const Circle&, const Look&);
template void DrawToken(Canvas&, const Ellipse&, const Look&);
template void DrawToken(Canvas&, const RoundBox&, const Look&);
template void DrawToken(Canvas&, const Capsule&, const Look&);
template void DrawToken(Canvas&, const Polygon&, const Look&);
template void DrawToken(Canvas&, const Inflated<Polygon>&, const Look&);
template void DrawToken(Canvas&, const Union<Capsule, Capsule>&, const Look&);
template void DrawToken(Canvas&, const AnyOf<Capsule>&, const Look&);

void DrawSparkle(Canvas& c, Vec2 at, float size, Rgba colour) {
  const Polygon star = Star(at, 4, size, size * 0.18f);
  // The glow and the star add light to what is below; the white core comes last so that it sits on
  // top of both.
  DrawGlow(c, Circle{at, size * 0.25f}, colour, size * 0.9f, 0.6f);
  c.Fill(star, colour, 1, 1, Blend::Add);
  c.Fill(Circle{at, size * 0.16f}, kWhite);
}

}  // namespace art
