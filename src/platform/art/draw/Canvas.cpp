#include "platform/art/draw/Canvas.h"

#include <cmath>

namespace art {

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * height) {}

RoundBox Canvas::Everything() const {
  const Vec2 a = view.ToLocal({0, 0}), b = view.ToLocal({float(w_), float(h_)});
  const Vec2 half{std::abs(b.x - a.x) / 2 + 2, std::abs(b.y - a.y) / 2 + 2};
  return {(a + b) / 2, half, 0};
}

Picture Canvas::Finish() const {
  Picture pic{w_, h_, std::vector<uint32_t>(px_.size())};
  for (size_t i = 0; i < px_.size(); ++i) {
    const Rgba& c = px_[i];
    const float a = std::min(c.a, 1.f);
    if (a <= 0.5f / 255) continue;
    const float k = a >= 1 ? 255 : 255 / a;
    const auto channel = [k](float v) { return uint32_t(std::min(v * k, 255.f) + 0.5f); };
    pic.pixels[i] = channel(std::max(c.r, 0.f)) << 24 | channel(std::max(c.g, 0.f)) << 16 | channel(std::max(c.b, 0.f)) << 8 |
                    uint32_t(a * 255 + 0.5f);
  }
  return pic;
}

}  // namespace art
