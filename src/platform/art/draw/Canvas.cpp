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
    const float a = Clamp01(c.a);
    if (a <= 0.5f / 255) continue;
    const auto channel = [a](float v) { return uint32_t(std::lround(Clamp01(v / a) * 255)); };
    pic.pixels[i] = channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | uint32_t(std::lround(a * 255));
  }
  return pic;
}

}  // namespace art
