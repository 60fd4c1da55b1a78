#include "platform/art/pictures/Portrait.h"

namespace art {

Picture MakePortrait(const std::function<void(Canvas&)>& draw, Vec2 head, float zoom, Rgba aura, bool mirror) {
  Canvas c = Square(kPortraitSize);
  const View frame = c.view;
  const Vec2 mid{50, 50};
  // A glowing ground with twelve faint rays round the head.
  const Radial glow{{50, 40}, 50, Ramp{{0, Lighten(aura, 0.55f)}, {0.6f, aura}, {1, Darken(aura, 0.55f)}}};
  c.Fill(Circle{mid, 44}, [&glow, mid](Vec2 p) {
    const Vec2 d = p - mid;
    const float ray = Smoothstep(0.55f, 0.75f, std::cos(std::atan2(d.y, d.x) * 12)) * Clamp01(Length(d) / 8);
    return Lighten(glow(p), 0.08f * ray);
  });
  // The figure, placed so its head sits a little above the centre.
  const Vec2 at = mid + Vec2{0, 4} - Vec2{mirror ? -head.x : head.x, head.y} * zoom;
  c.view = frame.Inner(at, zoom, mirror);
  draw(c);
  c.view = frame;
  c.Fill(c.Everything() - Circle{mid, 44}, kWhite, 1, 1, Blend::Erase);
  const auto rim = Stroke(Circle{mid, 45}, 7);
  c.Fill(Move(Inflate(rim, 1.5f), {0, 1.5f}), WithAlpha(kBlack, 0.45f), 4);
  c.Fill(Inflate(rim, 1.2f), Hex(0x4A2A0E));
  c.Fill(rim, Linear{{10, 5}, {90, 95}, Bronze()});
  c.Fill(Stroke(Circle{mid, 45}, 1.2f), WithAlpha(Hex(0xFFE0A0), 0.6f));
  return c.Finish();
}

}  // namespace art
