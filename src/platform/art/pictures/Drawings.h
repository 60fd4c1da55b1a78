// Objects that several pictures show: the hero's hammer, the coin, the laurel, the padlock,
// the star, the heart.
#pragma once

#include "platform/art/pictures/Common.h"

namespace art {

// A smith's hammer held at `grip`, its head at `head`; `size` 1 is a head about 34 units long.
void DrawHammer(Canvas& c, Vec2 grip, Vec2 head, float size);
// A gold drachma filling the 100-unit box.
void DrawCoin(Canvas& c);
// A laurel branch curving along the circle (c, r) from angle `from` to `to`.
void DrawLaurel(Canvas& c, Vec2 centre, float r, float from, float to, float leaf, Rgba colour);
// A padlock in the 100-unit box.
void DrawPadlock(Canvas& c);
// A five-pointed star in the 100-unit box, gold when lit, an empty socket otherwise.
void DrawStar(Canvas& c, bool lit);
// The colour bomb's rainbow rosette in the 100-unit box.
void DrawRainbowRosette(Canvas& c);
// A heart in the 100-unit box.
void DrawHeart(Canvas& c);

}  // namespace art
