/*
 * Turns text into capsules, one for each straight piece of a stroke. Letter gives a character's
 * width and its strokes as point lists in a box one unit tall; Lettering scales and places them,
 * moving right by the width plus a gap. LetteringWidth adds up the same advances, so a change to
 * the spacing must be made in both.
 */
#include "platform/art/draw/Lettering.h"

namespace art {

namespace {

using Line = std::vector<Vec2>;

constexpr float kGap = 0.14f;  // between letters, in capitals' heights

// Points along an ellipse from angle a0 to a1.
Line Curve(Vec2 c, Vec2 r, float a0, float a1, int steps = 10) {
  // steps counts the chords, so 10 gives 11 points. A falling angle runs anticlockwise on screen.
  Line s;
  for (int i = 0; i <= steps; ++i) {
    const float a = Mix(a0, a1, float(i) / steps);
    s.push_back(c + Vec2{std::cos(a) * r.x, std::sin(a) * r.y});
  }
  return s;
}

Line Then(Line s, std::initializer_list<Vec2> more) {
  s.insert(s.end(), more);
  return s;
}

Line After(std::initializer_list<Vec2> first, const Line& s) {
  Line out(first);
  out.insert(out.end(), s.begin(), s.end());
  return out;
}

struct Glyph {
  float width;
  std::vector<Line> strokes;
};

// Letter shapes in a box one unit tall, y down from the cap line to the baseline.
Glyph Letter(char letter) {
  switch (letter) {
    case 'E': return {0.62f, {{{0.6f, 0}, {0.1f, 0}, {0.1f, 1}, {0.6f, 1}}, {{0.1f, 0.5f}, {0.5f, 0.5f}}}};
    case 'F': return {0.62f, {{{0.6f, 0}, {0.1f, 0}, {0.1f, 1}}, {{0.1f, 0.5f}, {0.5f, 0.5f}}}};
    case 'G':
      // Runs anticlockwise from the upper right, over the top and round to just below the middle
      // on the right, then up to the bar and inward.
      return {0.86f,
              {Then(Curve({0.44f, 0.5f}, {0.38f, 0.5f}, -0.6f, -2 * kPi + 0.35f, 20), {{0.8f, 0.58f}, {0.5f, 0.58f}})}};
    case 'L': return {0.62f, {{{0.1f, 0}, {0.1f, 1}, {0.6f, 1}}}};
    case 'M': return {0.94f, {{{0.08f, 1}, {0.14f, 0}, {0.47f, 0.72f}, {0.8f, 0}, {0.86f, 1}}}};
    case 'O': return {0.86f, {Curve({0.43f, 0.5f}, {0.36f, 0.5f}, 0, 2 * kPi, 22)}};
    case 'P':
      return {0.72f,
              {After({{0.1f, 1}, {0.1f, 0}},
                     Then(Curve({0.38f, 0.28f}, {0.3f, 0.28f}, -kPi / 2, kPi / 2), {{0.1f, 0.56f}}))}};
    case 'R':
      return {0.76f,
              {After({{0.1f, 1}, {0.1f, 0}},
                     Then(Curve({0.38f, 0.28f}, {0.3f, 0.28f}, -kPi / 2, kPi / 2), {{0.1f, 0.56f}})),
               {{0.38f, 0.56f}, {0.7f, 1}}}};
    case 'S': {
      Line s = Curve({0.36f, 0.26f}, {0.27f, 0.24f}, -0.3f, -1.5f * kPi);
      const Line lower = Curve({0.36f, 0.75f}, {0.3f, 0.25f}, -kPi / 2, kPi + 0.3f);
      // The upper bowl ends at (0.36, 0.26 + 0.24) and the lower starts at (0.36, 0.75 - 0.25),
      // the same point, so the second copy is dropped.
      s.insert(s.end(), lower.begin() + 1, lower.end());
      return {0.72f, {s}};
    }
    case 'U': return {0.76f, {After({{0.1f, 0}}, Then(Curve({0.38f, 0.66f}, {0.28f, 0.34f}, kPi, 0), {{0.66f, 0}}))}};
    case 'Y': return {0.74f, {{{0.04f, 0}, {0.37f, 0.52f}, {0.7f, 0}}, {{0.37f, 0.52f}, {0.37f, 1}}}};
    default: return {0.5f, {}};
  }
}

}  // namespace

AnyOf<Capsule> Lettering(std::string_view text, Vec2 origin, float height, float weight) {
  AnyOf<Capsule> out;
  float x = origin.x;
  for (char ch : text) {
    const Glyph g = Letter(ch);
    for (const Line& s : g.strokes) {
      // Writing i + 1 < size() keeps an empty stroke from wrapping the unsigned size below zero.
      for (size_t i = 0; i + 1 < s.size(); ++i) {
        out.parts.emplace_back(Vec2{x + s[i].x * height, origin.y + s[i].y * height},
                               Vec2{x + s[i + 1].x * height, origin.y + s[i + 1].y * height}, weight / 2);
      }
    }
    // At height 10 an E moves on by (0.62 + 0.14) × 10 = 7.6.
    x += (g.width + kGap) * height;
  }
  return out;
}

float LetteringWidth(std::string_view text, float height) {
  float w = 0;
  for (char ch : text) w += (Letter(ch).width + kGap) * height;
  // No gap follows the last letter, and empty text must not come out as minus one gap.
  return text.empty() ? 0 : w - kGap * height;
}

}  // namespace art
