// The arena's demons: horned, bat-winged imps that walk at the hero.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Figure.h"
#include "platform/art/pictures/Portrait.h"

namespace art {

namespace {

constexpr int kWidth = 170, kHeight = 190;
const Rgba kHide = Hex(0xC8283A);
const Rgba kWing = Hex(0x4A1A5A);
const Rgba kHorn = Hex(0xF0E0C0);
constexpr Vec2 kHead{56, 34};

// Builds the wing outward from root, with side -1 for left and 1 for right. The lift raises the
// tip in full but the fingers by only 0.3 of it, so the wing opens as it rises.
void DrawWing(Canvas& c, Vec2 root, float side, float lift) {
  const Vec2 tip = root + Vec2{side * 30, -24 - lift};
  std::vector<Vec2> edge{root, tip};
  for (int i = 1; i <= 3; ++i) {
    const Vec2 finger = root + Vec2{side * (30 - i * 7.f), 8.f + i * 4 - lift * 0.3f};
    // Reads the previous corner before adding the new one, and pulls the midpoint up and inward to
    // scallop the edge. Between fingers at (23, 12) and (16, 16) the middle (19.5, 14) becomes
    // (17.5, 10).
    edge.push_back(Lerp(edge.back(), finger, 0.5f) + Vec2{-side * 2, -4});
    edge.push_back(finger);
  }
  edge.push_back(root + Vec2{side * 4, 10});
  DrawPart(c, Polygon(edge), kWing);
  AnyOf<Capsule> bones;
  bones.parts.emplace_back(root, tip, 1.6f, 0.8f);
  // These ends repeat the finger formula of the outline above; change both or the bones leave the
  // membrane.
  for (int i = 1; i <= 3; ++i)
    bones.parts.emplace_back(tip, root + Vec2{side * (30 - i * 7.f), 8.f + i * 4 - lift * 0.3f}, 0.7f, 0.5f);
  c.Fill(bones, Darken(kWing, 0.4f));
}

// Paints from back to front, wings first and face last, so the order of the parts decides what
// hides what. It works in view units, which lets the portrait reuse it under another view.
void DrawDemon(Canvas& c, bool attacking) {
  const float lean = attacking ? 5 : 0;
  DrawWing(c, {48 + lean * 0.5f, 52}, -1, attacking ? 6 : 0);
  DrawWing(c, {60 + lean * 0.5f, 50}, 1, attacking ? 8 : 2);
  // The tail, ending in an arrowhead.
  DrawPart(c, Chain({{44, 80}, {28, 86}, {18, 78}, {14, 66}}, 2.6f, 1.4f), kHide);
  DrawPart(c, Polygon{{{14, 58}, {19, 67}, {14, 65}, {9, 67}}}, Darken(kHide, 0.2f));
  for (float x : {46.f, 62.f}) {
    const Vec2 hip{x, 80}, foot{x + 4, 104};
    const Vec2 knee = hip + Vec2{6, 10};
    // The leg at 46 is drawn first and darker, so it reads as the one behind.
    DrawPart(c, Capsule{hip, knee, 6, 4} | Capsule{knee, foot, 4, 3}, Darken(kHide, x < 50 ? 0.15f : 0));
    DrawPart(c, Ellipse{foot + Vec2{2, 1}, {5, 3}}, Hex(0x2A1410));
  }
  const Vec2 belly{54 + lean * 0.4f, 70};
  DrawPart(c, Ellipse{belly, {17, 15}}, kHide);
  c.Fill(Ellipse{belly + Vec2{2, 3}, {10, 9}}, WithAlpha(Hex(0xF08A5A), 0.6f), 3);
  const Vec2 hand = attacking ? Vec2{86, 36} : Vec2{76, 76};
  DrawArm(c, {64 + lean * 0.4f, 60}, hand, 10, attacking ? 1 : -1, 4, kHide);
  // Three claws fan out from the hand, their tips spreading more than their roots. They tilt up by
  // 2 when attacking and droop by 1 otherwise.
  for (int i = -1; i <= 1; ++i) {
    const Vec2 root = hand + Vec2{3, i * 2.6f};
    c.Fill(Capsule{root, root + Vec2{5, i * 2.2f - (attacking ? 2 : -1)}, 1.1f, 0.3f}, kHorn);
  }

  // The face, horns and ears are all placed from this point, so they follow the head when it leans
  // 5 forward and dips 2.
  const Vec2 h = kHead + Vec2{lean, attacking ? 2.f : 0.f};
  for (float side : {-1.f, 1.f}) {
    const Vec2 root = h + Vec2{side * 9 + 2, -11};
    DrawPart(c, Chain({root, root + Vec2{side * 6, -8}, root + Vec2{side * 4, -17}}, 3.2f, 0.6f), kHorn);
    DrawPart(c, Polygon{{h + Vec2{side * 15, -3}, h + Vec2{side * 24 + 2, -10}, h + Vec2{side * 14 + 2, 4}}},
             Darken(kHide, 0.1f));
  }
  // Drawn after the horns and ears to cover their roots.
  DrawPart(c, Ellipse{h, {17, 15}}, kHide, 1.5f);
  // Slanted brows over glowing eyes.
  for (float side : {-1.f, 1.f}) {
    const Vec2 eye = h + Vec2{4 + side * 6, -2};
    DrawGlow(c, Circle{eye, 2}, Hex(0xFFD020), 4, 0.6f);
    c.Fill(Ellipse{eye, {3.4f, 2.6f}} - HalfPlane{eye + Vec2{0, -0.6f}, {-side * 0.45f, -0.9f}}, Hex(0xFFE040));
    c.Fill(Ellipse{eye + Vec2{1, 0.4f}, {0.9f, 1.8f}}, Hex(0x200808));
    c.Fill(Capsule{eye + Vec2{-side * 4, -4}, eye + Vec2{side * 3, -1.8f}, 1.1f}, Hex(0x3A0810));
  }
  const Vec2 mouth = h + Vec2{5, 7};
  if (attacking) {
    c.Fill(Ellipse{mouth, {8, 5}}, Hex(0x3A0408));
    c.Fill(Ellipse{mouth + Vec2{0, 2.5f}, {5, 2}}, Hex(0xE04A5A));
  } else {
    // With y growing downward, the angles from 36 to 144 degrees are the bottom of the circle,
    // which gives a grin.
    c.Fill(Arc{mouth + Vec2{0, -6}, 8, kPi * 0.2f, kPi * 0.8f, 1.6f}, Hex(0x3A0408));
  }
  for (float x : {-5.f, 4.f}) {
    const Vec2 fang = mouth + Vec2{x, attacking ? -4.f : 1.f};
    c.Fill(Polygon{{fang, fang + Vec2{2.6f, 0}, fang + Vec2{1.3f, 3.4f}}}, kWhite);
  }
}

Canvas Demon(bool attacking) {
  Canvas c(kWidth, kHeight);
  // The width spans 105 units, so one unit is about 1.6 pixels and the height holds about 117.
  c.view = {{kWidth - 5.f, 0}, kWidth / 105.f, true};
  c.Fill(Ellipse{{56, 106}, {26, 3.5f}}, WithAlpha(kBlack, 0.35f), 8);
  DrawDemon(c, attacking);
  return c;
}

Picture Walk() { return Demon(false).Finish(); }

Picture Attack() {
  Canvas c = Demon(true);
  // Three streaks by the raised hand, at radii 16, 20 and 24, fade outward with alphas of 0.7, 0.5
  // and 0.3.
  for (int i = 0; i < 3; ++i)
    c.Fill(Arc{{84, 50}, 16 + i * 4.f, -kPi * 0.3f, kPi * 0.35f, 2}, WithAlpha(kWhite, 0.7f - i * 0.2f), 2);
  return c.Finish();
}

Picture PortraitOfDemon() {
  return MakePortrait([](Canvas& c) { DrawDemon(c, false); }, kHead + Vec2{0, 4}, 1.45f, Hex(0xE05A10), true);
}

// The solid flag stays off, since the walking and attacking figures do not cover their whole
// canvas.
constexpr PictureMaker kPictures[] = {{"demon", Walk, kWidth, kHeight},
                                      {"demon/attack", Attack, kWidth, kHeight},
                                      {"portrait/demon", PortraitOfDemon, kPortraitSize, kPortraitSize}};

}  // namespace

std::span<const PictureMaker> DemonPictures() { return kPictures; }

}  // namespace art
