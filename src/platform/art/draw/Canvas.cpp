#include "platform/art/draw/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
thread_local const BandOfRows* tBand = nullptr;
// Rows of a smaller layer beyond the band's own that enlarging it reads.
constexpr int kEnlargeMargin = 2;
}  // namespace

BandOfRows::BandOfRows(int first, int end, int height) : outer_(tBand), first_(first), end_(end), height_(height) {
  tBand = this;
}

BandOfRows::~BandOfRows() { tBand = outer_; }

Canvas::Canvas(int width, int height) : w_(width), h_(height), top_(0), bottom_(height) {
  if (tBand && height == tBand->height_) {
    top_ = std::clamp(tBand->first_, 0, height);
    bottom_ = std::clamp(tBand->end_, top_, height);
  } else if (tBand && tBand->height_ > 0) {
    const long full = tBand->height_;
    top_ = std::clamp(int(tBand->first_ * long{height} / full) - kEnlargeMargin, 0, height);
    bottom_ = std::clamp(int((tBand->end_ * long{height} + full - 1) / full) + kEnlargeMargin, top_, height);
  }
  px_.resize(size_t(width) * (bottom_ - top_));
}

RoundBox Canvas::Everything() const {
  const Vec2 a = view.ToLocal({0, 0}), b = view.ToLocal({float(w_), float(h_)});
  const Vec2 half{std::abs(b.x - a.x) / 2 + 2, std::abs(b.y - a.y) / 2 + 2};
  return {(a + b) / 2, half, 0};
}

void Canvas::Enlarge(Canvas small, int k) {
  if (small.top_ >= small.bottom_) return;
  // Where each column falls between two columns of the small canvas, worked out once.
  std::vector<int> left(static_cast<size_t>(w_));
  std::vector<float> weight(static_cast<size_t>(w_));
  for (int x = 0; x < w_; ++x) {
    const float fx = std::clamp((x + 0.5f) / k - 0.5f, 0.f, small.w_ - 1.001f);
    left[size_t(x)] = int(fx);
    weight[size_t(x)] = fx - int(fx);
  }
  std::vector<Rgba> line(size_t(small.w_) + 1);
  for (int y = top_; y < bottom_; ++y) {
    const float fy = std::clamp((y + 0.5f) / k - 0.5f, 0.f, small.h_ - 1.001f);
    // The small canvas keeps these rows when it was made within the same band.
    const int j = std::clamp(int(fy), small.top_, small.bottom_ - 1);
    const float ty = fy - int(fy);
    const Rgba* r0 = &small.At(0, j);
    const Rgba* r1 = r0 + (j + 1 < small.bottom_ ? small.w_ : 0);
    for (int i = 0; i < small.w_; ++i) line[size_t(i)] = Mix(r0[i], r1[i], ty);
    line[size_t(small.w_)] = line[size_t(small.w_) - 1];
    // A clear pixel of the small canvas is all zeros, so laying it over leaves what is there:
    // no test is needed, and the loop keeps to plain arithmetic.
    Rgba* row = &At(0, y);
    for (int x = 0; x < w_; ++x) {
      const size_t i = size_t(left[size_t(x)]);
      row[x] = Over(Mix(line[i], line[i + 1], weight[size_t(x)]), row[x]);
    }
  }
}

Picture Canvas::Finish() const {
  Picture pic{w_, bottom_ - top_, std::vector<uint32_t>(px_.size())};
  const auto byte = [](float v) { return uint32_t(std::min(v, 255.f) + 0.5f); };
  for (size_t i = 0; i < px_.size(); ++i) {
    const Rgba& c = px_[i];
    if (c.a <= 0.5f / 255) continue;
    // Every blend keeps the channels at or above 0, so only the top needs a limit.
    float k = 255;
    if (c.a < 1) k /= c.a;
    pic.pixels[i] = byte(c.r * k) << 24 | byte(c.g * k) << 16 | byte(c.b * k) << 8 | byte(c.a * 255);
  }
  return pic;
}

template void Canvas::Fill(const Inflated<Circle>&, const Solid&, float, float, Blend);
template void Canvas::Fill(const Ellipse&, const Solid&, float, float, Blend);
template void Canvas::Fill(const Capsule&, const Solid&, float, float, Blend);
template void Canvas::Fill(const Circle&, const Radial&, float, float, Blend);

}  // namespace art
