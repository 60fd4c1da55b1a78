// The inventory's items, shown by their catalogue names: four bombs, two armours, four weapons,
// and the empty slot.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"
#include "platform/art/pictures/Weapons.h"

namespace art {

namespace {

// Draws the inventory pictures and the empty slot, and lists them by name in a table. An item
// starts from the canvas of Treasure, so its halo lies beneath everything else; Empty starts from
// a bare one. Items are then built up in layers, large bodies first and bands, lines and rivets
// over them. The shapes of armour and weapons come from the parts structs, which the board pieces
// use too, so a change to those structs alters both sets of pictures.
constexpr int kItem = 96;
const Rgba kLeather = Hex(0x7A3A1A);

// A soft golden halo behind every item, as behind treasure.
Canvas Treasure() {
  Canvas c = Square(kItem);
  // The gradient reaches zero alpha at radius 48, just beyond the circle's edge at 46, so the halo
  // has almost faded out there and shows no hard border.
  c.Fill(Circle{{50, 50}, 46}, Radial{{50, 50}, 48, Ramp{{0, Hex(0xFFE8A0, 0.55f)}, {1, Hex(0xFFB040, 0)}}}, 4);
  return c;
}

// A bomb that makes a sword piece: a blade with arrowheads on a blue enamel plaque.
Picture SwordBomb(bool vertical) {
  Canvas c = Treasure();
  DrawToken(c, RoundBox{{50, 50}, {34, 34}, 10}, Look{Hex(0x2A4AA0), 3, 3, 3.5f});
  // The blade is laid out along x and turned a quarter about the centre for the vertical bomb: its
  // tips at x = 14 and 86 end up at y = 14 and 86. The arrowheads need the same angle and pivot to
  // stay at the tips.
  const float turn = vertical ? kPi / 2 : 0;
  const auto blade = Turn(Polygon{{{14, 50}, {24, 44}, {76, 44}, {86, 50}, {76, 56}, {24, 56}}}, turn, {50, 50});
  const auto heads =
      Turn(Polygon{{{8, 50}, {20, 38}, {18, 50}, {20, 62}}} | Polygon{{{92, 50}, {80, 38}, {82, 50}, {80, 62}}}, turn,
           {50, 50});
  DrawGlow(c, blade, Hex(0xFFD060), 8, 0.6f);
  DrawToken(c, blade, Look{Hex(0xD0DAE6), 1.8f, 0, 2, true, 0.7f});
  DrawToken(c, heads, Look{Hex(0xFFC030), 1.8f, 0, 1.5f, false});
  return c.Finish();
}

Picture Colum() { return SwordBomb(true); }
Picture Row() { return SwordBomb(false); }

Picture Ajeclt() {
  // The wrapped bomb: a black powder bomb bound with a golden band, its fuse alight.
  Canvas c = Treasure();
  const Circle bomb{{48, 56}, 30};
  DrawToken(c, bomb, Look{Hex(0x2A2A38), 3, 3, 3.5f, true, 0.5f});
  // The band is an elliptical ring cut to the ball grown by 2, so it stands slightly proud of the
  // ball but reaches no farther than x = 16 and 80.
  DrawToken(c, Stroke(Ellipse{{48, 56}, {30, 9}}, 6) & Inflate(bomb, 2), Look{Hex(0xF0B030), 1.5f, 0, 1.5f, false});
  DrawToken(c, RoundBox{{64, 30}, {7, 5}, 2}, Look{Hex(0x8A8A9A), 1.5f, 0, 1.5f, false});
  DrawToken(c, Chain({{66, 26}, {72, 16}, {80, 14}}, 2, 1.4f), Look{Hex(0xC8A070), 1.2f, 0, 1, false});
  DrawGlow(c, Circle{{82, 13}, 3}, Hex(0xFF9A20), 10, 1);
  DrawSparkle(c, {82, 13}, 9, Hex(0xFFE080));
  return c.Finish();
}

Picture ColorItem() {
  Canvas c = Treasure();
  DrawRainbowRosette(c);
  return c.Finish();
}

Picture Armor() {
  Canvas c = Treasure();
  const CuirassParts cuirass;
  DrawToken(c, cuirass.All(), Look{Hex(0xC8843A), 3, 3, 4, true, 0.65f});
  c.Fill(cuirass.leftPec | cuirass.rightPec | cuirass.belly, Hex(0x6A3A10));
  // Shrinking the outline by 4 before stroking it puts this pale line inside the edge, where it
  // reads as a polished border.
  c.Fill(Stroke(Inflate(cuirass.All(), -4), 1.5f), WithAlpha(Hex(0xFFE0A0), 0.5f));
  return c.Finish();
}

Picture Kunay() {
  Canvas c = Treasure();
  const KunaiParts kunai;
  // The parts are turned one by one because they differ in colour. Sharing the angle and the pivot
  // keeps them joined. The lambda takes its argument by value, so the move uses up a copy and
  // leaves kunai as it was.
  const auto turn = [](auto s) { return Turn(std::move(s), kPi / 4, Vec2{50, 50}); };
  DrawToken(c, turn(kunai.blade), Look{Hex(0xC8D2DE), 2, 3, 2.5f, true, 0.7f});
  DrawToken(c, turn(kunai.grip), Look{Hex(0xB02A2A), 2, 3, 1.5f, false});
  DrawToken(c, turn(kunai.ring), Look{Hex(0x9AA4B0), 2, 3, 1.5f, false});
  return c.Finish();
}

Picture Shell() {
  // A shield of turtle shell, rimmed in bronze.
  Canvas c = Treasure();
  const TurtleShellParts shell;
  // The grown copy goes down first, and the green shell then covers all but a 3-unit border of it,
  // which becomes the bronze rim.
  DrawToken(c, Inflate(shell.shell, 3), Look{Hex(0xC8843A), 2.5f, 3, 2, false});
  DrawToken(c, shell.shell, Look{Hex(0x5A8A3A), 0, 0, 3, true});
  c.Fill(shell.centre | shell.seams, Hex(0x2A4A1A));
  return c.Finish();
}

Picture Fun() {
  Canvas c = Treasure();
  const FanParts fan;
  DrawToken(c, fan.Leaf(), Look{Hex(0xD8283A), 2.5f, 3, 3, true});
  c.Fill(fan.ribs & fan.Leaf(), Hex(0x4A1A10));
  // The circle is centred on the fan's pivot, so the part left inside the leaf is a curved stripe
  // crossing the ribs at one distance.
  c.Fill(Stroke(Circle{FanParts::kPivot, 24}, 1.2f) & fan.Leaf(), WithAlpha(Hex(0xFFD060), 0.8f));
  DrawToken(c, fan.handle, Look{Hex(0x2A1A14), 1.5f, 3, 1.5f, false});
  DrawToken(c, fan.rivet, Look{Hex(0xFFC040), 1, 0, 1, false});
  return c.Finish();
}

Picture Knuckle() {
  Canvas c = Treasure();
  const KnuckleParts knuckle;
  DrawToken(c, knuckle.All(), Look{Hex(0xE8B040), 2.5f, 3, 3, true, 0.65f});
  return c.Finish();
}

Picture Sword() {
  Canvas c = Treasure();
  const SwordParts sword;
  const auto turn = [](auto s) { return Turn(std::move(s), kPi / 4, Vec2{50, 50}); };
  DrawToken(c, turn(sword.blade), Look{Hex(0xD0DAE6), 2, 3, 2.5f, true, 0.7f});
  // The line is written in the sword's upright coordinates and must pass through the same turn as
  // the blade to run along it.
  c.Fill(turn(Capsule{{50, 18}, {50, 56}, 1.2f}), WithAlpha(Hex(0x5A6878), 0.6f));
  DrawToken(c, turn(sword.grip), Look{kLeather, 1.8f, 3, 1.5f, false});
  DrawToken(c, turn(sword.guard), Look{Hex(0xF0B030), 1.8f, 3, 1.5f, false});
  DrawToken(c, turn(sword.pommel), Look{Hex(0xF0B030), 1.8f, 3, 1.5f, true});
  return c.Finish();
}

Picture Empty() {
  // An empty battle slot: a sunken bronze-rimmed socket.
  Canvas c = Square(kItem);
  const RoundBox slot{{50, 50}, {44, 44}, 14};
  c.Fill(slot, Linear{{0, 6}, {0, 94}, Bronze()});
  c.Fill(Stroke(slot, 2), Hex(0x3A1E08));
  const RoundBox well = RoundBox{{50, 50}, {37, 37}, 10};
  c.Fill(well, Linear{{0, 13}, {0, 87}, Ramp{Hex(0x1A1420), Hex(0x3A3040)}});
  // Taking away a copy moved 4 units down leaves a strip along the top edge: at x = 50 the well
  // covers y = 13 to 87 and the copy 17 to 91, so 13 to 17 remains. Dark there, it looks like the
  // shadow of the rim.
  c.Fill(well - Move(well, {0, 4}), WithAlpha(kBlack, 0.5f), 2);
  c.Fill(Capsule{{50, 38}, {50, 62}, 3} | Capsule{{38, 50}, {62, 50}, 3}, WithAlpha(kWhite, 0.12f));
  return c.Finish();
}

constexpr PictureMaker kPictures[] = {
    {"item/Colum", Colum, kItem, kItem},     {"item/Row", Row, kItem, kItem},
    {"item/Ajeclt", Ajeclt, kItem, kItem},   {"item/Color", ColorItem, kItem, kItem},
    {"item/Armor", Armor, kItem, kItem},     {"item/Kunay", Kunay, kItem, kItem},
    {"item/Shell", Shell, kItem, kItem},     {"item/Fun", Fun, kItem, kItem},
    {"item/Knuckle", Knuckle, kItem, kItem}, {"item/Sword", Sword, kItem, kItem},
    {"item/empty", Empty, kItem, kItem},
};

}  // namespace

std::span<const PictureMaker> ItemPictures() { return kPictures; }

}  // namespace art
