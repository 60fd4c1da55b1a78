/*
 * Turns a hue into a colour over six sectors of the wheel, wrapping first, so 0.25 and 1.25 both
 * give {0.5, 1, 0}.
 */
#include "platform/art/pictures/Common.h"

namespace art {

Rgba Hue(float h, float light) {
  h = (h - std::floor(h)) * 6;
  const float x = 1 - std::abs(std::fmod(h, 2.f) - 1);
  Rgba c{0, 0, 0, 1};
  switch (int(h)) {
    case 0: c = {1, x, 0, 1}; break;
    case 1: c = {x, 1, 0, 1}; break;
    case 2: c = {0, 1, x, 1}; break;
    case 3: c = {0, x, 1, 1}; break;
    case 4: c = {x, 0, 1, 1}; break;
    default: c = {1, 0, x, 1}; break;
  }
  return Lighten(c, light);
}

}  // namespace art
