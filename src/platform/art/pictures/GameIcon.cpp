// The game's own icon: the smith's hammer over the forge's fire on a bronze medallion.
#include "platform/art/Picture.h"
#include "platform/art/pictures/Common.h"
#include "platform/art/pictures/Drawings.h"

Picture MakeGameIcon(int size) {
  using namespace art;
  Canvas c = Square(size);
  const Circle disc{{50, 50}, 44};
  DrawToken(c, disc, Look{Hex(0x7A3418), 3.5f, 2.5f, 3.5f, true, 0.55f});
  c.Fill(Stroke(Circle{{50, 50}, 37}, 2.2f), Hex(0xE0A040));
  DrawGlow(c, Circle{{50, 60}, 14}, Hex(0xFF6A10), 22, 0.9f);
  const auto flame = Ellipse{{50, 64}, {15, 13}} | Polygon{{{37, 62}, {50, 26}, {63, 62}}};
  c.Fill(flame, Linear{{0, 28}, {0, 76}, Ramp{{0, Hex(0xFFF0A0)}, {0.45f, Hex(0xFFA020)}, {1, Hex(0xE04010)}}}, 1.5f);
  DrawHammer(c, {30, 78}, {62, 36}, 1.25f);
  DrawSparkle(c, {74, 28}, 9, Hex(0xFFF0B0));
  return c.Finish();
}
