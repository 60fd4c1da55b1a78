// Small icons of the counters and the menu buttons. The menu glyphs are light with a dark rim so
// they read on a round button.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"

namespace art {

namespace {

// Draws the small icons and lists them by name in a table. Life, Ambrosia and CoinIcon paint
// coloured pictures, while the button symbols are joined into one shape and passed to Glyph, which
// gives them a common ink and rim. Shapes are placed in units around a centre of {50, 50}, not in
// pixels, so kIcon can change without moving them.
constexpr int kIcon = 64;
const Rgba kInk = Hex(0xFFF6E0);
const Rgba kRim = Hex(0x4A2A0A);

Picture Life() {
  Canvas c = Square(kIcon);
  DrawHeart(c);
  return c.Finish();
}

Picture Ambrosia() {
  // A golden amphora brimming with the food of the gods.
  Canvas c = Square(kIcon);
  DrawGlow(c, Circle{{50, 22}, 10}, Hex(0xFFE070), 16, 0.8f);
  // The handles mirror each other about x = 50: an angle a on the left becomes pi - a on the
  // right, so 0.55 pi pairs with 0.45 pi and 1.6 pi with -0.6 pi. They are drawn before the body,
  // which hides their inner ends.
  const auto handles = Arc{{32, 36}, 9, kPi * 0.55f, kPi * 1.6f, 5} | Arc{{68, 36}, 9, -kPi * 0.6f, kPi * 0.45f, 5};
  DrawToken(c, handles, Look{Hex(0xE8A830), 2, 2, 1.5f, false});
  const auto body = Ellipse{{50, 58}, {24, 28}} | RoundBox{{50, 30}, {10, 10}, 3} | RoundBox{{50, 20}, {15, 4}, 3} |
                    RoundBox{{50, 88}, {12, 5}, 2};
  DrawToken(c, body, Look{Hex(0xF0B030), 3, 3, 3.5f, true, 0.65f});
  c.Fill(Stroke(Ellipse{{50, 58}, {20, 6}}, 2) & Ellipse{{50, 58}, {24, 28}}, Hex(0xA86010));
  c.Fill(Ellipse{{50, 17}, {12, 3}}, Hex(0xFFF6C0));
  for (Vec2 at : {Vec2{30, 10}, Vec2{72, 14}}) DrawSparkle(c, at, 7, Hex(0xFFF0B0));
  return c.Finish();
}

Picture CoinIcon() {
  Canvas c = Square(kIcon);
  DrawCoin(c);
  return c.Finish();
}

template <Shape S>
Picture Glyph(const S& glyph) {
  // A template because the symbols are built from different shapes, such as a polygon with arcs or
  // a circle with capsules.
  Canvas c = Square(kIcon);
  DrawEmblem(c, glyph, kInk, kRim, 4.5f);
  return c.Finish();
}

Picture Sound() {
  // The waves share the centre {50, 50}, on the speaker's mouth, and open about 46 degrees above
  // and below the axis.
  const Polygon speaker{{{18, 38}, {32, 38}, {50, 22}, {50, 78}, {32, 62}, {18, 62}}};
  return Glyph(Inflate(speaker, 2) | Arc{{50, 50}, 16, -0.8f, 0.8f, 6} | Arc{{50, 50}, 30, -0.8f, 0.8f, 6});
}

Picture Menu() {
  return Glyph(Capsule{{24, 28}, {76, 28}, 6} | Capsule{{24, 50}, {76, 50}, 6} | Capsule{{24, 72}, {76, 72}, 6});
}

Picture Info() {
  return Glyph(Circle{{50, 22}, 8} | Capsule{{50, 42}, {50, 78}, 7} | Capsule{{40, 42}, {50, 42}, 5} |
               Capsule{{38, 80}, {62, 80}, 5});
}

Picture Close() { return Glyph(Capsule{{26, 26}, {74, 74}, 7.5f} | Capsule{{74, 26}, {26, 74}, 7.5f}); }

constexpr PictureMaker kPictures[] = {
    {"icon/life", Life, kIcon, kIcon},     {"icon/ambrosia", Ambrosia, kIcon, kIcon},
    {"icon/coin", CoinIcon, kIcon, kIcon}, {"icon/sound", Sound, kIcon, kIcon},
    {"icon/menu", Menu, kIcon, kIcon},     {"icon/info", Info, kIcon, kIcon},
    {"icon/close", Close, kIcon, kIcon},
};

}  // namespace

std::span<const PictureMaker> IconPictures() { return kPictures; }

}  // namespace art
