// The board's pieces: each kind has its own colour, outline and emblem, so that players who do
// not tell the colours apart still tell the pieces apart.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"
#include "platform/art/pictures/Weapons.h"

namespace art {

namespace {

// Draws the board's pieces and lists them by name in a table. The usual build is a coloured token
// with an emblem on top, whose light fill and dark rim are derived from the token's base colour,
// so changing the base recolours both. Piece does this in one call, but it returns a finished
// picture; pieces that need further strokes repeat its steps on a canvas of their own. Save gives
// its emblem separate gold colours, and ColorBomb leaves the drawing to the rosette that the
// inventory also uses.
constexpr int kCell = 80;
constexpr Vec2 kMid{50, 50};

template <Shape Outline, Shape Sign>
Picture Piece(const Outline& outline, Rgba base, const Sign& sign) {
  Canvas c = Square(kCell);
  DrawToken(c, outline, Look{base, 3.5f, 3, 3.5f});
  DrawEmblem(c, sign, Lighten(base, 0.85f), Darken(base, 0.6f), 2.2f);
  return c.Finish();
}

Picture Sword() {
  const Polygon diamond{{{50, 9}, {88, 50}, {50, 91}, {12, 50}}};
  return Piece(Inflate(Inflate(diamond, -4), 4), Hex(0xE0362C), Scale(SwordParts{}.All(), 0.62f, kMid));
}

Picture Kick() {
  // A winged sandal: Hermes lends the hero his speed.
  const auto boot = RoundBox{{46, 42}, {8, 16}, 5} | RoundBox{{53, 61}, {16, 8}, 7.5f};
  const auto wing =
      Capsule{{37, 36}, {22, 28}, 4, 2} | Capsule{{37, 43}, {20, 40}, 4, 2} | Capsule{{37, 50}, {23, 52}, 3.5f, 2};
  return Piece(Inflate(Regular(kMid, 6, 37, 0), 3), Hex(0x2F6FE0), Scale(boot | wing, 0.82f, {48, 48}));
}

Picture Knuckle() {
  return Piece(Inflate(Regular(kMid, 8, 37, -kPi / 8), 3), Hex(0x8E44C8), Scale(KnuckleParts{}.All(), 0.7f, kMid));
}

Picture Kunay() {
  const Polygon triangle{{{50, 14}, {84, 78}, {16, 78}}};
  // Scaling about {50, 58} instead of the centre also lowers the emblem into the broad part of the
  // triangle: a point at y = 50 goes to 58 - 8 * 0.58 = 53.36.
  return Piece(Inflate(triangle, 5), Hex(0xF2B705), Scale(KunaiParts{}.All(), 0.58f, {50, 58}));
}

Picture Punch() {
  // A fist seen from the front: four fingers, the thumb across them, the wrist below.
  const auto fingers = RoundBox{{50, 44}, {17, 11}, 6};
  const auto thumb = Capsule{{35, 57}, {53, 55}, 6};
  const auto wrist = RoundBox{{50, 67}, {12, 8}, 3};
  const auto fist = Scale(fingers | thumb | wrist, 0.85f, kMid);
  const Rgba base = Hex(0xFF7A1A);
  Canvas c = Square(kCell);
  DrawToken(c, Inflate(Star(kMid, 9, 43, 32), 2), Look{base, 3.5f, 3, 3.5f});
  DrawEmblem(c, fist, Lighten(base, 0.85f), Darken(base, 0.6f), 2.2f);
  AnyOf<Capsule> knuckles;
  // These lines cut the single finger box into four. They are given in final coordinates, after
  // the fist's scaling: the box then spans x = 35.55 to 64.45, and cuts at 43, 50 and 57 leave
  // fingers 7 to 7.45 wide. A new fist scale needs new values here.
  for (float x : {43.f, 50.f, 57.f}) knuckles.parts.emplace_back(Vec2{x, 37}, Vec2{x, 46}, 0.9f);
  c.Fill(knuckles, Darken(base, 0.45f));
  return c.Finish();
}

Picture Fun() {
  const FanParts fan;
  Canvas c = Square(kCell);
  const Rgba base = Hex(0xEC4FA0);
  DrawToken(c, Inflate(Move(Scale(fan.All(), 0.92f, kMid), {0, -4}), 1), Look{base, 3.5f, 3, 3.5f});
  // The ribs repeat the scale and shift of the fan above; if the two differ, the ribs slide off
  // the leaf.
  const auto ribs = Move(Scale(fan.ribs | fan.rivet, 0.92f, kMid), {0, -4});
  DrawEmblem(c, ribs, Lighten(base, 0.85f), Darken(base, 0.6f), 1.6f);
  return c.Finish();
}

Picture Armor() {
  const Polygon shield{
      {{17, 14}, {50, 18}, {83, 14}, {84, 44}, {78, 62}, {66, 78}, {50, 89}, {34, 78}, {22, 62}, {16, 44}}};
  const CuirassParts cuirass;
  const Rgba base = Hex(0x3FA535);
  Canvas c = Square(kCell);
  DrawToken(c, Inflate(shield, 3), Look{base, 3.5f, 3, 3.5f});
  // The inner view maps p to {16, 14} + 0.68 p, so the cuirass's {50, 50} lands on {50, 48}. It
  // stays in force until Finish, so anything to be drawn in the shield's own coordinates belongs
  // before this line.
  c.view = c.view.Inner({50 - 50 * 0.68f, 48 - 50 * 0.68f}, 0.68f);
  DrawEmblem(c, cuirass.All(), Lighten(base, 0.85f), Darken(base, 0.6f), 2.8f);
  c.Fill(cuirass.leftPec | cuirass.rightPec | cuirass.belly, Darken(base, 0.3f));
  return c.Finish();
}

Picture Shell() {
  const TurtleShellParts shell;
  Canvas c = Square(kCell);
  const Rgba base = Hex(0x1FBFD0);
  DrawToken(c, shell.shell, Look{base, 3.5f, 3, 3.5f});
  DrawEmblem(c, shell.centre | shell.seams, Lighten(base, 0.85f), Darken(base, 0.6f), 1.4f);
  return c.Finish();
}

Picture Block() {
  // A dressed stone block: brick courses cut into its face.
  Canvas c = Square(kCell);
  const Rgba base = Hex(0xA8693A);
  const RoundBox block{kMid, {37, 37}, 6};
  DrawToken(c, block, Look{base, 3.5f, 3, 3.5f});
  AnyOf<Capsule> joints;
  for (float y : {36.f, 50.f, 64.f}) joints.parts.emplace_back(Vec2{18, y}, Vec2{82, y}, 1.4f);
  for (int row = 0; row < 4; ++row) {
    // Courses are 14 units high, and the outer two are stretched by 6 to reach the edge of the
    // face: they run from 16 to 36 and from 64 to 84. With the gap of 2 at either end, the top
    // joint spans 18 to 34. Odd rows have joints at 36 and 64, even rows at 50, so the joints are
    // staggered.
    const float y0 = 22 + row * 14.f - (row == 0 ? 6 : 0), y1 = 36 + row * 14.f + (row == 3 ? 6 : 0);
    const std::vector<float> xs = row % 2 ? std::vector<float>{36, 64} : std::vector<float>{50};
    for (float x : xs) joints.parts.emplace_back(Vec2{x, y0 + 2}, Vec2{x, y1 - 2}, 1.4f);
  }
  c.Fill(joints & Inflate(block, -5), Darken(base, 0.55f));
  // Shifting the joints down and removing the originals leaves a light strip below each horizontal
  // cut, like a lit lower edge. Clipping to the shrunken block keeps it off the border.
  c.Fill((Move(joints, {0, 1.6f}) & Inflate(block, -5)) - joints, WithAlpha(Lighten(base, 0.5f), 0.7f));
  return c.Finish();
}

Picture Save() {
  // A round hoplite shield with the sun of Vergina on its boss.
  Canvas c = Square(kCell);
  const Rgba base = Hex(0xB9C6D3);
  const Circle shield{kMid, 39};
  DrawToken(c, shield, Look{base, 3.5f, 3, 3.5f});
  c.Fill(Stroke(Circle{kMid, 31}, 2.5f), Darken(base, 0.45f));
  // The star reaches about 23 units from the centre, which leaves a clear band between it and the
  // ring at radius 31.
  DrawEmblem(c, Inflate(Star(kMid, 16, 22, 10), 0.8f), Hex(0xFFD24A), Hex(0x7A4A0A), 1.8f);
  return c.Finish();
}

Picture ColorBomb() {
  Canvas c = Square(kCell);
  DrawRainbowRosette(c);
  return c.Finish();
}

constexpr PictureMaker kPictures[] = {
    {"piece/sword", Sword, kCell, kCell},     {"piece/kick", Kick, kCell, kCell},
    {"piece/knuckle", Knuckle, kCell, kCell}, {"piece/kunay", Kunay, kCell, kCell},
    {"piece/Punch", Punch, kCell, kCell},     {"piece/fun", Fun, kCell, kCell},
    {"piece/armor", Armor, kCell, kCell},     {"piece/shell", Shell, kCell, kCell},
    {"piece/block", Block, kCell, kCell},     {"piece/save", Save, kCell, kCell},
    {"piece/Color", ColorBomb, kCell, kCell},
};

}  // namespace

// The span points into a constexpr array with static storage, so it stays valid after the call.
std::span<const PictureMaker> PiecePictures() { return kPictures; }

}  // namespace art
