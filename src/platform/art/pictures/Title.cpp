// The game's title, "Olympus Forge", lettered in gold over a forge glow.
#include "platform/art/draw/Lettering.h"
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"

namespace art {

namespace {

constexpr int kWidth = 640, kHeight = 320;

// Gold capitals with a dark rim, a bright inner rim and a bevelled face.
void DrawGoldWords(Canvas& c, const AnyOf<Capsule>& strokes) {
  const Box b = strokes.Bounds();
  Field f(b.Inflate(20), 1, 20);
  for (const Capsule& s : strokes.parts) f.Add(s);
  DrawGlow(c, Inflate(f, 4), Hex(0xFF6A10), 22, 0.8f);
  const Vec2 drop{0, 7}, lift{0, 3};
  const Rgba shadow = WithAlpha(kBlack, 0.55f), rim = Hex(0x2E1406), innerRim = Hex(0x5A2C08);
  const Rgba lit = WithAlpha(kWhite, 0.55f), shaded = WithAlpha(Hex(0x6A2A00), 0.35f);
  const Linear bevel{{0, b.y0}, {0, b.y1}, Ramp{{0, Hex(0xFFE8A0)}, {1, Hex(0xB0600C)}}};
  const Linear face{{0, b.y0 - 6},
                    {0, b.y1 + 6},
                    Ramp{{0, Hex(0xFFFCE8)},
                         {0.38f, Hex(0xFFD040)},
                         {0.55f, Hex(0xE89018)},
                         {0.8f, Hex(0xFFC848)},
                         {1, Hex(0xA8500A)}}};
  // The drop shadow, the rims, the face and its lit and shaded edges all follow the strokes'
  // outline: laid one over another for each pixel in a single pass over the field.
  c.Shade(Inflate(f, 8) | Move(Inflate(f, 8), drop), 4, 1e9f, [&](Vec2 p, float, Vec2) {
    const float d = f.Distance(p);
    Rgba out{};
    const auto lay = [&out](Rgba colour, float distance, float feather) {
      const float cover = Coverage(distance, feather);
      if (cover > 0) out = Over(Premultiply(colour, cover), out);
    };
    // Within the solid rim the shadow is hidden, and within the solid face everything under it.
    if (d > 7.5f) lay(shadow, f.Distance(p - drop) - 8, 8);
    if (d > -0.5f) {
      lay(rim, d - 8, 1);
      lay(bevel(p), d - 5, 1);
      lay(innerRim, d - 3, 1);
    }
    lay(face(p), d, 1);
    if (d < 0.75f) {
      lay(lit, std::max(d, -f.Distance(p - lift)), 1.5f);
      lay(shaded, std::max(d, -f.Distance(p + lift)), 1.5f);
    }
    return out;
  });
}

Picture Title() {
  Canvas c(kWidth, kHeight);
  // Laurel branches curling round the second line.
  DrawLaurel(c, {150, 205}, 80, kPi * 0.42f, kPi * 1.12f, 16, Hex(0x5A9A2A));
  DrawLaurel(c, {490, 205}, 80, kPi * 0.58f, -kPi * 0.12f, 16, Hex(0x5A9A2A));
  const float big = 92, small = 84;
  const AnyOf<Capsule> top = Lettering("OLYMPUS", {(kWidth - LetteringWidth("OLYMPUS", big)) / 2, 34}, big, 17);
  const AnyOf<Capsule> bottom = Lettering("FORGE", {(kWidth - LetteringWidth("FORGE", small)) / 2, 170}, small, 19);
  DrawGoldWords(c, top);
  DrawGoldWords(c, bottom);
  for (Vec2 at : {Vec2{62, 58}, Vec2{590, 150}, Vec2{150, 250}}) DrawSparkle(c, at, 14, Hex(0xFFF0C0));
  return c.Finish();
}

}  // namespace

std::span<const PictureMaker> TitlePictures() {
  static constexpr PictureMaker kPictures[] = {{"title", Title, kWidth, kHeight, kInBands}};
  return kPictures;
}

}  // namespace art
