/*
 * Draws people from parts sized by a few measures: a head's radius, a bone's length, a robe's
 * widths. Each shape is placed relative to an anchor point, so moving or scaling the anchor
 * carries the whole part along. Heads look toward positive x, which is why faces sit right of
 * centre and back hair left of it. Nothing is kept between calls; parts hide one another only by
 * the order in which they are drawn, so back hair must come before the body and the head after it.
 */
#include "platform/art/pictures/Figure.h"

namespace art {

// The two equal bones and the line a-b form an isosceles triangle, so the joint stands on the
// perpendicular through the middle, at the height Pythagoras gives. For (63, 42) to (73, 60) with
// bone 14 the half distance is 10.3 and the height 9.5, and side -1 puts the joint at about (76.3,
// 46.4).
Vec2 Bend(Vec2 a, Vec2 b, float bone, float side) {
  const Vec2 mid = (a + b) / 2;
  const float half = Length(b - a) / 2;
  // Out of reach the limb is simply drawn straight and longer than its bones. This also keeps the
  // square root below from going negative.
  if (half >= bone) return mid;
  // The lower bound avoids dividing by zero when both ends coincide; the direction is then zero
  // and the joint falls on that point.
  const Vec2 along = (b - a) / std::max(half * 2, 1e-4f);
  return mid + Vec2{-along.y, along.x} * (std::sqrt(bone * bone - half * half) * side);
}

void DrawArm(Canvas& c, Vec2 shoulder, Vec2 hand, float bone, float side, float thickness, Rgba skin) {
  const Vec2 elbow = Bend(shoulder, hand, bone, side);
  // Both segments have 0.8 of the thickness at the elbow, so they meet without a step. The fist is
  // wider than the wrist, 0.85 against 0.62.
  const auto arm = Capsule{shoulder, elbow, thickness, thickness * 0.8f} |
                   Capsule{elbow, hand, thickness * 0.8f, thickness * 0.62f} | Circle{hand, thickness * 0.85f};
  DrawPart(c, arm, skin);
}

void DrawBackHair(Canvas& c, Vec2 at, float r, const HeadLook& look) {
  // Curly and cropped hair have no part behind the body, so nothing is drawn for them.
  if (look.style == Hair::Long) {
    const auto locks =
        Chain({at + Vec2{-r * 0.2f, -r * 0.3f}, at + Vec2{-r * 0.75f, r * 0.6f}, at + Vec2{-r * 0.7f, r * 1.8f}},
              r * 0.75f, r * 0.45f) |
        Chain({at + Vec2{r * 0.1f, -r * 0.2f}, at + Vec2{-r * 0.2f, r * 1.0f}, at + Vec2{-r * 0.05f, r * 1.9f}},
              r * 0.6f, r * 0.35f);
    DrawPart(c, locks, look.hair);
  } else if (look.style == Hair::Bun) {
    DrawPart(c, Circle{at + Vec2{-r * 0.85f, -r * 0.55f}, r * 0.45f}, look.hair);
  }
}

namespace {

void DrawEyes(Canvas& c, Vec2 at, float r, const HeadLook& look) {
  const Rgba ink = Hex(0x2A160C);
  // Both eyes lie right of the centre, which turns the face to the side; the farther one is also a
  // little narrower.
  const Vec2 eyes[2] = {at + Vec2{r * 0.1f, -r * 0.08f}, at + Vec2{r * 0.55f, -r * 0.08f}};
  for (int i = 0; i < 2; ++i) {
    const Vec2 e = eyes[i];
    const float w = r * (i == 0 ? 0.17f : 0.15f);
    if (look.mood == Mood::Pain) {
      // Squeezed shut.
      c.Fill(Chain({e + Vec2{-w, -r * 0.06f}, e + Vec2{w * 0.6f, r * 0.02f}, e + Vec2{-w * 0.4f, r * 0.08f}},
                   r * 0.045f, r * 0.035f),
             ink);
    } else {
      const float open = look.mood == Mood::Shout ? 0.15f : 0.11f;
      // The ink ellipse is slightly larger than the white one laid over it, and the edge left
      // showing is the outline.
      c.Fill(Ellipse{e, {w + r * 0.03f, r * open + r * 0.03f}}, ink);
      c.Fill(Ellipse{e, {w, r * open}}, kWhite);
      c.Fill(Circle{e + Vec2{w * 0.35f, 0}, r * 0.075f}, Hex(0x3A2414));
      c.Fill(Circle{e + Vec2{w * 0.45f, -r * 0.03f}, r * 0.025f}, kWhite);
      if (look.female) c.Fill(Capsule{e + Vec2{w * 0.6f, -r * 0.1f}, e + Vec2{w * 1.3f, -r * 0.2f}, r * 0.03f}, ink);
    }
    // Brows: lowered toward the nose when angry, raised there in pain.
    const float inner = look.mood == Mood::Fierce || look.mood == Mood::Shout ? 0.06f
                        : look.mood == Mood::Pain                             ? -0.12f
                                                                              : -0.02f;
    // The sign mirrors the second brow, so that `b` is the end nearer the nose on both.
    const float sign = i == 0 ? 1 : -1;
    // y grows downward, so a larger `inner` lowers the nose end. The outer end is at -0.25 r; the
    // inner one is at -0.18 r when fierce and at -0.36 r in pain.
    const Vec2 a = e + Vec2{-sign * w * 1.1f, -r * 0.25f}, b = e + Vec2{sign * w * 0.9f, -r * (0.24f - inner)};
    c.Fill(Capsule{a, b, r * (look.female ? 0.035f : 0.06f)},
           look.female ? Darken(look.hair, 0.3f) : Darken(look.hair, 0.2f));
  }
}

void DrawMouth(Canvas& c, Vec2 at, float r, const HeadLook& look) {
  const Vec2 m = at + Vec2{r * 0.4f, r * 0.55f};
  const Rgba lips = look.female ? Hex(0xC83A50) : Darken(look.skin, 0.45f);
  switch (look.mood) {
    case Mood::Shout:
      c.Fill(Ellipse{m, {r * 0.2f, r * 0.17f}}, Hex(0x4A0E0E));
      c.Fill(Ellipse{m + Vec2{0, r * 0.08f}, {r * 0.12f, r * 0.07f}}, Hex(0xC04A4A));
      c.Fill(RoundBox{m + Vec2{0, -r * 0.12f}, {r * 0.14f, r * 0.04f}, r * 0.02f}, kWhite);
      break;
    case Mood::Pain:
      c.Fill(RoundBox{m, {r * 0.2f, r * 0.08f}, r * 0.04f}, Hex(0x4A0E0E));
      c.Fill(RoundBox{m, {r * 0.17f, r * 0.05f}, r * 0.02f}, kWhite);
      c.Fill(Capsule{m - Vec2{r * 0.17f, 0}, m + Vec2{r * 0.17f, 0}, r * 0.012f}, Hex(0x6A4040));
      break;
    case Mood::Fierce:
      c.Fill(Capsule{m - Vec2{r * 0.16f, -r * 0.02f}, m + Vec2{r * 0.14f, 0}, r * 0.045f}, lips);
      break;
    case Mood::Calm:
      // The arc's centre is above the mouth and its sweep passes the lowest point of the circle,
      // so the line curves up at the ends.
      c.Fill(Arc{m + Vec2{0, -r * 0.16f}, r * 0.18f, kPi * 0.3f, kPi * 0.75f, r * (look.female ? 0.08f : 0.055f)},
             lips);
      break;
  }
}

}  // namespace

// Paints from the neck forward, with every offset a multiple of `r` from the centre `at`. The
// beard comes before the mouth, or it would cover the lips, and the moustache after it. Hair goes
// last, so it overlaps the edge of the face.
void DrawHead(Canvas& c, Vec2 at, float r, const HeadLook& look) {
  DrawPart(c, Capsule{at + Vec2{-r * 0.1f, r * 0.6f}, at + Vec2{-r * 0.15f, r * 1.3f}, r * 0.36f, r * 0.4f},
           Darken(look.skin, 0.08f));
  const Ellipse face{at, {r * 0.9f, r * 1.04f}};
  const auto jaw = face | Ellipse{at + Vec2{r * 0.3f, r * 0.35f}, {r * 0.6f, r * 0.62f}};
  DrawPart(c, jaw, look.skin);
  DrawPart(c, Ellipse{at + Vec2{-r * 0.5f, r * 0.12f}, {r * 0.17f, r * 0.25f}}, Darken(look.skin, 0.05f), 0.8f);
  c.Fill(Circle{at + Vec2{r * 0.55f, r * 0.3f}, r * 0.2f}, WithAlpha(Hex(0xE0606A), look.female ? 0.35f : 0.15f),
         r * 0.3f * c.view.scale);
  DrawEyes(c, at, r, look);
  const Polygon nose{
      {at + Vec2{r * 0.55f, -r * 0.05f}, at + Vec2{r * 0.8f, r * 0.3f}, at + Vec2{r * 0.52f, r * 0.34f}}};
  c.Fill(Inflate(nose, r * 0.03f), Darken(look.skin, 0.22f));
  c.Fill(nose, Lighten(look.skin, 0.05f));
  if (look.beard) {
    AnyOf<Circle> curls;
    for (int i = 0; i < 6; ++i)
      curls.parts.push_back(
          Circle{at + Vec2{-r * 0.35f + i * r * 0.22f, r * (1.1f + 0.15f * std::sin(i * 1.7f))}, r * 0.26f});
    const Polygon jawline{{at + Vec2{-r * 0.62f, r * 0.0f}, at + Vec2{-r * 0.4f, r * 0.5f},
                           at + Vec2{r * 0.1f, r * 0.66f}, at + Vec2{r * 0.42f, r * 0.76f},
                           at + Vec2{r * 0.86f, r * 0.6f}, at + Vec2{r * 0.8f, r * 1.05f},
                           at + Vec2{r * 0.2f, r * 1.45f}, at + Vec2{-r * 0.45f, r * 1.15f}}};
    DrawPart(c, Inflate(jawline, r * 0.05f) | curls, look.hair);
  }
  DrawMouth(c, at, r, look);
  if (look.beard) {
    const Vec2 m = at + Vec2{r * 0.38f, r * 0.42f};
    DrawPart(c, Capsule{m - Vec2{r * 0.35f, -r * 0.06f}, m + Vec2{r * 0.3f, r * 0.02f}, r * 0.1f, r * 0.07f}, look.hair,
             0.8f);
  }
  // Hair on top and at the back of the head.
  const auto cap =
      Circle{at + Vec2{-r * 0.05f, -r * 0.08f}, r * 1.0f} & HalfPlane{at + Vec2{0, -r * 0.32f}, {0.25f, 0.97f}};
  const auto back = Ellipse{at + Vec2{-r * 0.6f, -r * 0.15f}, {r * 0.42f, r * 0.64f}};
  if (look.style == Hair::Curly) {
    AnyOf<Circle> curls;
    // The curls run from behind and below, at -1.2 pi, over the crown to -0.36 pi, and stop short
    // of the forehead.
    for (int i = 0; i < 8; ++i)
      curls.parts.push_back(Circle{at + Polar(-kPi * 1.2f + i * kPi * 0.12f, r * 0.92f), r * 0.25f});
    DrawPart(c, cap | back | curls, look.hair);
  } else if (look.style == Hair::Cropped) {
    // The circle trims the hair to just outside the skull, so it lies close to the head.
    DrawPart(c, (cap | back) & Circle{at, r * 1.02f}, look.hair);
  } else {
    const auto fringe = Ellipse{at + Vec2{r * 0.2f, -r * 0.72f}, {r * 0.75f, r * 0.3f}};
    DrawPart(c, cap | back | fringe, look.hair);
  }
}

// The robe is centred on x 50 whatever the caller draws around it. Folds start 22 units below
// `top`, so the robe has to be clearly longer than that.
void DrawRobe(Canvas& c, float top, float bottom, float halfTop, float halfBottom, Rgba cloth, Rgba trim) {
  const float mid = 50;
  const Polygon robe{{{mid - halfTop, top},
                      {mid + halfTop, top},
                      {mid + halfBottom * 0.92f, bottom - 6},
                      {mid + halfBottom, bottom},
                      {mid - halfBottom, bottom},
                      {mid - halfBottom * 0.92f, bottom - 6}}};
  DrawPart(c, Inflate(robe, 2), cloth);
  AnyOf<Capsule> folds;
  // Five folds fan out with the skirt. With half widths 15 and 24 the outermost right one goes
  // from x 59 down to 67.3.
  for (int i = -2; i <= 2; ++i) {
    folds.parts.emplace_back(Vec2{mid + i * halfTop * 0.3f, top + 22}, Vec2{mid + i * halfBottom * 0.36f, bottom - 2},
                             0.5f, 1.3f);
  }
  c.Fill(folds, WithAlpha(Darken(cloth, 0.45f), 0.55f), 2);
  c.Fill(RoundBox{{mid, bottom - 2}, {halfBottom + 1.5f, 2.6f}, 1.5f}, trim);
  // A meander band along the hem.
  AnyOf<Capsule> key;
  // Each step of 5 adds an upright and a bar 3 long, leaving a gap of 2 before the next hook. A
  // half width of 24 gives nine hooks, from x 29 to 69.
  for (float x = mid - halfBottom + 3; x < mid + halfBottom - 3; x += 5) {
    key.parts.emplace_back(Vec2{x, bottom - 1}, Vec2{x, bottom - 3}, 0.45f);
    key.parts.emplace_back(Vec2{x, bottom - 3}, Vec2{x + 3, bottom - 3}, 0.45f);
  }
  c.Fill(key, Darken(trim, 0.5f));
}

}  // namespace art
