// Overlays drawn over a piece that has become special; the piece shows through their middle.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Common.h"

namespace art {

namespace {

constexpr int kCell = 80;
constexpr Vec2 kMid{50, 50};

// A glowing double-edged blade across the cell, arrowheads pointing both ways.
Canvas RowSword() {
  Canvas c = Square(kCell);
  DrawGlow(c, Capsule{{10, 50}, {90, 50}, 3}, Hex(0xFFB030), 10, 0.8f);
  const Polygon blade{{{4, 50}, {16, 45}, {84, 45}, {96, 50}, {84, 55}, {16, 55}}};
  c.Fill(Inflate(blade, 1.6f), Hex(0x5A3A10));
  c.Fill(blade, Linear{{0, 45}, {0, 55}, Steel()});
  c.Fill(Capsule{{18, 50}, {82, 50}, 0.8f}, WithAlpha(Hex(0x4A5A6A), 0.8f));
  for (float side : {-1.f, 1.f}) {
    const float x = 50 + side * 30;
    const Polygon chevron{{{x, 38}, {x + side * 10, 50}, {x, 62}, {x + side * 4, 50}}};
    c.Fill(Inflate(chevron, 1.5f), Hex(0x5A3A10));
    c.Fill(chevron, Linear{{0, 38}, {0, 62}, Gold()});
  }
  return c;
}

Picture Row() { return RowSword().Finish(); }

Picture Colum() {
  Picture row = RowSword().Finish();
  Picture col = row;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) col.pixels[y * kCell + x] = row.pixels[x * kCell + y];
  }
  return col;
}

Picture Wrapped() {
  // A golden band tied round the piece with a bow on top.
  Canvas c = Square(kCell);
  const auto band = Stroke(Circle{kMid, 40}, 5);
  DrawGlow(c, band, Hex(0xFF8A20), 8, 0.9f);
  c.Fill(Inflate(band, 1.5f), Hex(0x6A3A08));
  c.Fill(band, Radial{kMid, 43, Ramp{{0.85f, Hex(0xFFF0A0)}, {0.93f, Hex(0xF0B030)}, {1, Hex(0xA86010)}}});
  const auto bow = Ellipse{{40, 10}, {9, 6}} | Ellipse{{60, 10}, {9, 6}};
  const auto knot = Circle{{50, 11}, 4.5f};
  c.Fill(Inflate(bow | knot, 1.5f), Hex(0x6A1010));
  c.Fill(bow, Linear{{0, 4}, {0, 16}, Ramp{Hex(0xFF6A6A), Hex(0xB01818)}});
  c.Fill(Stroke(Ellipse{{40, 10}, {5, 2.5f}}, 1.2f) | Stroke(Ellipse{{60, 10}, {5, 2.5f}}, 1.2f), Hex(0x7A1010));
  c.Fill(knot, Hex(0xE02828));
  for (Vec2 at : {Vec2{14, 78}, Vec2{86, 74}, Vec2{88, 24}}) DrawSparkle(c, at, 7, Hex(0xFFE080));
  return c.Finish();
}

Picture Color() {
  // A rainbow halo: the bomb takes every piece of the colour it is swapped with.
  Canvas c = Square(kCell);
  const auto halo = Stroke(Circle{kMid, 41}, 5);
  const auto rainbow = [](Vec2 p) {
    const Vec2 d = p - kMid;
    return Hue(std::atan2(d.y, d.x) / (2 * kPi), 0.25f);
  };
  c.Fill(Inflate(halo, 4), rainbow, 10, 0.6f, Blend::Add);
  c.Fill(Inflate(halo, 1.2f), Hex(0x201030));
  c.Fill(halo, rainbow);
  for (int i = 0; i < 4; ++i) DrawSparkle(c, kMid + Polar(i * kPi / 2 - kPi / 4, 41), 8, kWhite);
  return c.Finish();
}

constexpr PictureMaker kPictures[] = {
    {"special/row", Row, kCell, kCell},
    {"special/colum", Colum, kCell, kCell},
    {"special/wrapped", Wrapped, kCell, kCell},
    {"special/color", Color, kCell, kCell},
};

}  // namespace

std::span<const PictureMaker> SpecialPictures() { return kPictures; }

}  // namespace art
