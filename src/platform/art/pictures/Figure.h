// The people of the battle drawn from parts: heads with faces, limbs bent at their joints, robes.
// Figures face right; a mirrored view turns them to face left.
#pragma once

#include "platform/art/pictures/Common.h"

namespace art {

enum class Hair { Curly, Long, Bun, Cropped };
enum class Mood { Calm, Fierce, Shout, Pain };

struct HeadLook {
  Rgba skin;
  Rgba hair;
  Hair style = Hair::Curly;
  bool beard = false;
  bool female = false;
  Mood mood = Mood::Calm;
};

// The joint between a and b on two bones of length `bone`, bent to `side` (+1 or −1).
Vec2 Bend(Vec2 a, Vec2 b, float bone, float side);

// Flesh or cloth with the figures' lighter outline and soft rims.
template <Shape S>
void DrawPart(Canvas& c, const S& s, Rgba colour, float outline = 1.2f) {
  DrawToken(c, s, Look{colour, outline, 0, 1.8f, false, 0.65f});
}

// An arm from shoulder to hand, elbow bent to `side`, ending in a fist.
void DrawArm(Canvas& c, Vec2 shoulder, Vec2 hand, float bone, float side, float thickness, Rgba skin);
// Hair that falls behind the head (long hair, a bun); drawn before the body.
void DrawBackHair(Canvas& c, Vec2 at, float r, const HeadLook& look);
void DrawHead(Canvas& c, Vec2 at, float r, const HeadLook& look);
// A long robe from the shoulders (y0) to the feet (y1), with folds and a belt.
void DrawRobe(Canvas& c, float top, float bottom, float halfTop, float halfBottom, Rgba cloth, Rgba trim);

}  // namespace art
