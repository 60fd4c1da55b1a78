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

Rgba Sampled::operator()(Vec2 p) const {
  const float fx = std::clamp((p.x - box_.x0) / cell_, 0.f, w_ - 1.001f);
  const float fy = std::clamp((p.y - box_.y0) / cell_, 0.f, h_ - 1.001f);
  const int i = int(fx), j = int(fy);
  const float tx = fx - i, ty = fy - j;
  const Rgba* r0 = &c_[size_t(j) * w_ + i];
  const Rgba* r1 = r0 + w_;
  return Mix(Mix(r0[0], r0[1], tx), Mix(r1[0], r1[1], tx), ty);
}

}  // namespace art
