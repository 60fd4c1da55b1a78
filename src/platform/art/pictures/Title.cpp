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
  c.Fill(Move(Inflate(f, 8), {0, 7}), WithAlpha(kBlack, 0.55f), 8);
  c.Fill(Inflate(f, 8), Hex(0x2E1406));
  c.Fill(Inflate(f, 5), Linear{{0, b.y0}, {0, b.y1}, Ramp{{0, Hex(0xFFE8A0)}, {1, Hex(0xB0600C)}}});
  c.Fill(Inflate(f, 3), Hex(0x5A2C08));
  c.Fill(f, Linear{{0, b.y0 - 6}, {0, b.y1 + 6}, Ramp{{0, Hex(0xFFFCE8)}, {0.38f, Hex(0xFFD040)}, {0.55f, Hex(0xE89018)}, {0.8f, Hex(0xFFC848)}, {1, Hex(0xA8500A)}}});
  c.Fill(f - Move(f, {0, 3}), WithAlpha(kWhite, 0.55f), 1.5f);
  c.Fill(f - Move(f, {0, -3}), WithAlpha(Hex(0x6A2A00), 0.35f), 1.5f);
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
  static constexpr PictureMaker kPictures[] = {{"title", Title, kWidth, kHeight}};
  return kPictures;
}

}  // namespace art
