/*
 * Reads a colour off a ramp of at least one stop: end colours hold beyond the ends, neighbouring
 * stops blend between.
 */
#include "platform/art/draw/Paint.h"

#include <algorithm>

namespace art {

Rgba Ramp::At(float t) const {
  if (t <= stops_.front().at) return stops_.front().c;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const Stop& a = stops_[i - 1];
      const Stop& b = stops_[i];
      return Mix(a.c, b.c, (t - a.at) / std::max(b.at - a.at, 1e-6f));
    }
  }
  return stops_.back().c;
}

}  // namespace art
