// Hephaistos, the smith god, in his four battle poses.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"
#include "platform/art/pictures/Figure.h"

namespace art {

namespace {

// Paints one figure in four poses and offers the results as a table. Hephaistos lays the body down
// from back to front, because later fills cover earlier ones, and returns the canvas unfinished,
// so that the pose functions can add swing, sparkles or sparks in the same coordinates before
// calling Finish. The feet have fixed positions, so the figure keeps its place when one picture
// follows another. The view scale is 260 / 100 = 2.6 pixels a unit, giving a field 100 units wide
// and about 107.7 high, with y growing downwards.
constexpr int kWidth = 260, kHeight = 280;
const Rgba kSkin = Hex(0xC8865A);
const Rgba kLeather = Hex(0x6E4024);

// The pose functions fill this by position, so the order of the fields matters. Hands and hammer
// are given in canvas units and do not take the lean: only the shoulder end of an arm moves with
// it.
struct Pose {
  Vec2 hammerHand, hammerHead;
  Vec2 otherHand;
  float lean = 0;  // upper body shift, units
  Mood mood = Mood::Calm;
  bool raised = false;  // the hammer arm is up beside the head, so the head is in front of it
};

void DrawLeg(Canvas& c, Vec2 hip, Vec2 foot, float side) {
  const Vec2 knee = Bend(hip, foot, 17.5f, side);
  DrawPart(c, Capsule{hip, knee, 6.5f, 5} | Capsule{knee, foot, 5, 4}, kSkin);
  // The boot begins 35% of the way from knee to foot. Its sole is set 3 units to the right for
  // both legs, so the feet point the same way.
  const Vec2 shin = Lerp(knee, foot, 0.35f);
  DrawPart(c, Capsule{shin, foot, 5.6f, 4.8f} | RoundBox{foot + Vec2{3, 1.5f}, {7.5f, 3}, 2.5f}, kLeather);
  c.Fill(Capsule{shin + Vec2{-4, 2}, shin + Vec2{4, 4}, 0.7f}, Darken(kLeather, 0.5f));
}

void DrawAnvil(Canvas& c) {
  const Polygon anvil{{{64, 76},
                       {90, 76},
                       {100, 79},
                       {90, 83},
                       {86, 84},
                       {84, 93},
                       {92, 100},
                       {92, 104},
                       {64, 104},
                       {64, 100},
                       {72, 93},
                       {70, 84},
                       {64, 82}}};
  DrawToken(c, anvil, Look{Hex(0x4A5058), 1.4f, 1.5f, 1.6f, false, 0.6f});
  // The glowing bar being forged.
  const RoundBox bar{{80, 74.2f}, {10, 1.6f}, 1.2f};
  DrawGlow(c, bar, Hex(0xFF6A10), 5, 0.9f);
  c.Fill(bar, Linear{{70, 0}, {90, 0}, Ramp{{0, Hex(0xFF5A10)}, {0.5f, Hex(0xFFF0A0)}, {1, Hex(0xFF8A20)}}});
}

Canvas Hephaistos(const Pose& pose, bool anvil, bool hurt) {
  Canvas c(kWidth, kHeight);
  c.view.scale = kWidth / 100.f;
  // The lean fades down the body: head and shoulders move by l, the waist by half of it, the legs
  // and the apron's hem not at all. With a lean of 3 the chest spans x = 36 to 70 at the top and
  // 38.5 to 64.5 at the waist.
  const float l = pose.lean;
  const HeadLook head{kSkin, Hex(0x3A2416), Hair::Curly, true, false, pose.mood};
  c.Fill(Ellipse{{50, 104}, {30, 3.5f}}, WithAlpha(kBlack, 0.35f), 8);

  DrawArm(c, {37 + l, 42}, pose.otherHand, 14, 1, 5.6f, Darken(kSkin, 0.1f));
  DrawLeg(c, {44, 70}, {38, 102}, 1);
  DrawLeg(c, {56, 70}, {62, 102}, -1);

  // A broad bare chest with a leather strap and apron.
  const Polygon chest{{{33 + l, 39}, {67 + l, 39}, {63 + l * 0.5f, 71}, {37 + l * 0.5f, 71}}};
  DrawPart(c, Inflate(chest, 3) | Circle{{35 + l, 42}, 6.5f} | Circle{{65 + l, 42}, 6.5f}, kSkin);
  c.Fill(Arc{{43 + l, 48}, 7, 0.3f, 2.6f, 1} | Arc{{57 + l, 48}, 7, 0.55f, 2.85f, 1},
         WithAlpha(Darken(kSkin, 0.4f), 0.7f));
  c.Fill(Capsule{{50 + l, 56}, {50 + l, 66}, 0.7f}, WithAlpha(Darken(kSkin, 0.4f), 0.5f));
  DrawPart(c, Capsule{{34 + l, 39}, {60 + l * 0.6f, 64}, 2.4f}, kLeather);
  const Polygon apron{{{37 + l * 0.5f, 60}, {63 + l * 0.5f, 60}, {68, 94}, {32, 94}}};
  DrawPart(c, Inflate(apron, 1), Hex(0x7A4A28));
  AnyOf<Capsule> stitches;
  for (float y = 66; y < 92; y += 4)
    stitches.parts.emplace_back(Vec2{35 + (y - 60) * 0.15f, y}, Vec2{35.5f + (y - 60) * 0.15f, y + 2}, 0.4f);
  c.Fill(MirrorX(stitches, 50), Hex(0xE0B080));
  c.Fill(Arc{{50, 92}, 6, -kPi * 0.95f, -kPi * 0.05f, 1.2f}, WithAlpha(kBlack, 0.3f));
  DrawPart(c, RoundBox{{50 + l * 0.5f, 61}, {15, 2.6f}, 1.2f}, Hex(0xC8883A));
  DrawToken(c, RoundBox{{50 + l * 0.5f, 61}, {3.6f, 3.4f}, 1}, Look{Hex(0xFFD060), 0.8f, 0, 1, false});

  // The hammer goes first so that the hand closes over its handle. This runs once per picture,
  // either before the head or after the anvil, which puts the lowered hammer in front of the
  // anvil.
  const auto hammerArm = [&] {
    DrawHammer(c, pose.hammerHand, pose.hammerHead, 0.62f);
    DrawArm(c, {63 + l, 42}, pose.hammerHand, 14, -1, 6.2f, kSkin);
  };
  if (pose.raised) hammerArm();
  const Vec2 h{52 + l, 20};
  DrawHead(c, h, 12.5f, head);
  // The smith's felt cap, its tip flopping back.
  const Polygon cap{
      {h + Vec2{-12, -5}, h + Vec2{-7, -13}, h + Vec2{2, -15}, h + Vec2{-8, -21}, h + Vec2{9, -14}, h + Vec2{12, -7}}};
  DrawPart(c, Inflate(cap, 1.5f), Hex(0x8E2A1C));
  DrawPart(c, Capsule{h + Vec2{-13, -5.5f}, h + Vec2{12.5f, -7.5f}, 2.4f}, Hex(0x6A1E12));

  if (anvil) DrawAnvil(c);
  if (!pose.raised) hammerArm();
  // The tint has to follow the last body part to redden the whole figure. Hurt draws its sparkles
  // later, so they stay yellow.
  if (hurt) c.Fill(c.Everything(), Hex(0xFF2020), 1, 0.35f, Blend::Tint);
  return c;
}

Picture Idle() { return Hephaistos({{74, 58}, {84, 36}, {30, 64}, 0, Mood::Calm}, false, false).Finish(); }

Picture Attack() {
  Canvas c = Hephaistos({{76, 28}, {86, 11}, {26, 52}, 3, Mood::Shout, true}, false, false);
  // The blur of the swing, ahead of the hammer.
  c.Fill(Arc{{62, 48}, 42, -kPi * 0.42f, -kPi * 0.08f, 3.5f}, WithAlpha(kWhite, 0.55f), 4);
  c.Fill(Arc{{62, 48}, 36, -kPi * 0.38f, -kPi * 0.12f, 2}, WithAlpha(kWhite, 0.35f), 3);
  return c.Finish();
}

Picture Hurt() {
  Canvas c = Hephaistos({{66, 70}, {80, 84}, {66, 32}, -4, Mood::Pain}, false, true);
  for (Vec2 at : {Vec2{28, 10}, Vec2{70, 6}, Vec2{22, 28}}) DrawSparkle(c, at, 5, Hex(0xFFE060));
  return c.Finish();
}

Picture Forge() {
  Canvas c = Hephaistos({{70, 54}, {82, 66}, {28, 60}, 2, Mood::Fierce}, true, false);
  // The fixed seed repeats the same spray, and an extra Range call would change the sparks after
  // it. The angles, -171 to -9 degrees, point upwards from the bar. A spark starts 5 to 9 units
  // from the strike and is 4 to 10 long, so it ends at most 19 away.
  Rng rng(23);
  const Vec2 strike{84, 73};
  for (int i = 0; i < 14; ++i) {
    const float a = rng.Range(-kPi * 0.95f, -kPi * 0.05f);
    const Vec2 from = strike + Polar(a, rng.Range(5, 9));
    c.Fill(Capsule{from, from + Polar(a, rng.Range(4, 10)), 0.9f, 0.3f}, Hex(0xFFC040), 1.5f, 1, Blend::Add);
  }
  DrawGlow(c, Circle{strike, 2}, Hex(0xFFA030), 8, 1);
  return c.Finish();
}

constexpr PictureMaker kPictures[] = {
    {"hero", Idle, kWidth, kHeight, kInBands},
    {"hero/attack", Attack, kWidth, kHeight, kInBands},
    {"hero/hurt", Hurt, kWidth, kHeight, kInBands},
    {"hero/forge", Forge, kWidth, kHeight, kInBands},
};

}  // namespace

std::span<const PictureMaker> HeroPictures() { return kPictures; }

}  // namespace art
