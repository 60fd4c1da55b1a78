/*
 * Builds small emblems by joining simple shapes into one silhouette and filling it in layers, from
 * dark rims and shadows up to highlights. Later fills cover earlier ones, so the order of calls is
 * part of each drawing. The hammer and the laurel are placed by their arguments, while the rest
 * use fixed coordinates around the middle of a 100-unit box. All of them only add to the caller's
 * canvas, so the caller sets the view beforehand and finishes the picture.
 */
#include "platform/art/pictures/Drawings.h"

namespace art {

void DrawHammer(Canvas& c, Vec2 grip, Vec2 head, float size) {
  // The grip and the head must be different points, since their distance is the divisor.
  const Vec2 along = (head - grip) / Length(head - grip);
  // The quarter turn lays the block's long side across the handle. From grip (30, 78) to head (62,
  // 36) the handle runs at about -0.92 radians, so the block is turned by 0.65.
  const float angle = std::atan2(along.y, along.x) + kPi / 2;
  const Capsule handle{grip - along * 4 * size, head, 3.4f * size, 4.2f * size};
  c.Fill(Inflate(handle, 1.6f * size), Hex(0x2A1606));
  c.Fill(handle, Linear{grip + Polar(angle, -3 * size), grip + Polar(angle, 3 * size),
                        Ramp{{0, Hex(0xC08850)}, {0.5f, Hex(0x8A5424)}, {1, Hex(0x5A3212)}}});
  const auto block = Turn(RoundBox{head, {18 * size, 9.5f * size}, 2.5f * size}, angle, head);
  const auto face = Turn(RoundBox{head + Vec2{-18 * size, 0}, {3.5f * size, 11 * size}, 2 * size}, angle, head);
  const auto peen = Turn(RoundBox{head + Vec2{18 * size, 0}, {3 * size, 7 * size}, 2 * size}, angle, head);
  const auto metal = block | face | peen;
  c.Fill(Inflate(metal, 1.6f * size), Hex(0x1E2228));
  c.Fill(metal, Linear{head + Polar(angle - kPi / 2, 10 * size), head + Polar(angle + kPi / 2, 10 * size), Steel()});
  c.Fill(Turn(RoundBox{head, {7 * size, 10 * size}, 1.5f * size}, angle, head),
         Linear{head - Vec2{0, 10 * size}, head + Vec2{0, 10 * size}, Bronze()});
}

void DrawCoin(Canvas& c) {
  const Circle disc{{50, 50}, 43};
  DrawToken(c, disc, Look{Hex(0xF2B530), 3, 3, 3.5f, true, 0.65f});
  c.Fill(Stroke(Circle{{50, 50}, 35}, 2.4f), Hex(0xA86A10));
  // An omega in relief.
  const auto omega = Arc{{50, 47}, 15, kPi / 2 + 0.75f, kPi / 2 + 2 * kPi - 0.75f, 6} | Capsule{{31, 65}, {42, 65}, 3} |
                     Capsule{{58, 65}, {69, 65}, 3};
  c.Fill(Move(omega, {1, 1.5f}), Hex(0x9A5A08));
  c.Fill(omega, Linear{{0, 30}, {0, 70}, Ramp{Hex(0xFFF0B0), Hex(0xF0B838)}});
}

void DrawLaurel(Canvas& c, Vec2 centre, float r, float from, float to, float leaf, Rgba colour) {
  // One pair of leaves per 1.3 leaf lengths of arc, but at least three. With r 12.75, a sweep of
  // 0.49 pi and leaf 3, the arc is 19.6 long and 19.6 / 3.9 gives five pairs.
  const int leaves = std::max(3, int(std::abs(to - from) * r / (leaf * 1.3f)));
  // The stem takes its angles in rising order, while `spin` below keeps the direction of growth.
  const Arc stem{centre, r, std::min(from, to), std::max(from, to), leaf * 0.22f};
  c.Fill(stem, Darken(colour, 0.4f));
  const float spin = to > from ? 1 : -1;
  for (int i = 0; i < leaves; ++i) {
    // The half step centres each pair in its share of the arc: five pairs sit at 0.1, 0.3, 0.5,
    // 0.7 and 0.9 of the way.
    const float a = Mix(from, to, (i + 0.5f) / leaves);
    const Vec2 on = centre + Polar(a, r);
    const Vec2 ahead = Polar(a + spin * kPi / 2, 1);
    for (float side : {-1.f, 1.f}) {
      const Vec2 tip = on + ahead * leaf * 0.9f + Polar(a, side * leaf * 0.7f);
      const auto blade = Capsule{on, tip, leaf * 0.12f, leaf * 0.34f} | Circle{Lerp(on, tip, 0.55f), leaf * 0.36f};
      c.Fill(Inflate(blade, leaf * 0.08f), Darken(colour, 0.55f));
      c.Fill(blade, Linear{on, tip, Ramp{Darken(colour, 0.15f), Lighten(colour, 0.35f)}});
    }
  }
}

void DrawPadlock(Canvas& c) {
  // Arc and legs are a skeleton without width until Stroke gives it one. The legs end at y 50, and
  // the body, drawn later, starts at 43 and hides their ends.
  const auto shackle =
      Stroke(Arc{{50, 40}, 19, -kPi, 0, 0} | Capsule{{31, 40}, {31, 50}, 0} | Capsule{{69, 40}, {69, 50}, 0}, 9);
  DrawToken(c, shackle, Look{Hex(0xB8C2CC), 2.5f, 2, 2, false});
  const RoundBox body{{50, 66}, {30, 23}, 7};
  DrawToken(c, body, Look{Hex(0xD89440), 3, 3, 3.5f});
  c.Fill(Stroke(Inflate(body, -5), 1.5f), WithAlpha(Hex(0x6A3A10), 0.6f));
  c.Fill(Circle{{50, 62}, 6} | Capsule{{50, 62}, {50, 76}, 2.8f}, Hex(0x3A1E08));
}

void DrawStar(Canvas& c, bool lit) {
  const auto star = Inflate(Star({50, 53}, 5, 42, 19), 3);
  if (lit) {
    DrawGlow(c, star, Hex(0xFFB020), 8, 0.5f);
    DrawToken(c, star, Look{Hex(0xFFC524), 3.5f, 3, 4, true, 0.62f});
    c.Fill(Star({50, 53}, 5, 20, 9), WithAlpha(Hex(0xFFF6C0), 0.55f), 2);
  } else {
    // The pale copy lies 2 units lower than the dark rim drawn over it, so it shows as a lit lower
    // lip.
    c.Fill(Move(Inflate(star, 3.5f), {0, 2}), WithAlpha(kWhite, 0.25f), 3);
    c.Fill(Inflate(star, 3.5f), Hex(0x2A2238));
    c.Fill(star, Vertical(star.Bounds(), Ramp{Hex(0x3E3650), Hex(0x5E5672)}));
  }
}

void DrawRainbowRosette(Canvas& c) {
  // A rainbow rosette: it matches every colour.
  static constexpr Vec2 mid{50, 50};
  AnyOf<Circle> lobes;
  for (int i = 0; i < 6; ++i) lobes.parts.push_back(Circle{mid + Polar(i * kPi / 3 - kPi / 2, 22), 17});
  const auto rosette = lobes | Circle{mid, 28};
  c.Fill(Move(Inflate(rosette, 3), {0, 3}), WithAlpha(kBlack, 0.4f), 5);
  c.Fill(Inflate(rosette, 3), Hex(0x2A1840));
  // The angle around the centre picks the hue, one full turn for the whole circle. The second
  // argument falls from 0.45 at the centre to 0.15 at 40 units and beyond.
  c.Fill(rosette, [](Vec2 p) {
    const Vec2 d = p - mid;
    return Hue(std::atan2(d.y, d.x) / (2 * kPi), 0.15f + 0.3f * Clamp01(1 - Length(d) / 40));
  });
  c.Fill(Circle{mid, 15}, Radial{{46, 45}, 17, Ramp{{0, Hex(0x8A7CFF)}, {0.6f, Hex(0x2B1B6B)}, {1, Hex(0x120A30)}}});
  c.Fill(Ellipse{{45, 43}, {6, 4}}, WithAlpha(kWhite, 0.8f), 2);
  DrawSparkle(c, {66, 30}, 9, Hex(0xFFFFFF));
}

void DrawHeart(Canvas& c) {
  // A square turned by 45 degrees gives the point, and a circle near the middle of each upper edge
  // gives the lobes: 18 * 0.707 is 12.7, close to the 12.5 used.
  const auto heart = Inflate(Turn(RoundBox{{50, 52}, {18, 18}, 0}, kPi / 4, {50, 52}) | Circle{{37.5f, 39.5f}, 17.7f} |
                                 Circle{{62.5f, 39.5f}, 17.7f},
                             2);
  DrawToken(c, Move(heart, {0, 2}), Look{Hex(0xE8304A), 3.5f, 3, 4, true, 0.6f});
}

}  // namespace art
