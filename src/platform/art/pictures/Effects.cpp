// Battle effects: the fireballs, the super attack, the coin a demon leaves and its explosion, and the
// frames of the stages' fires.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"

namespace art {

namespace {

// Canvas sizes in pixels. The table at the end repeats them for each maker, so both sides must use
// the same constants.
constexpr int kCometWidth = 112, kCometHeight = 64;
constexpr int kSuperSize = 160, kCoinSize = 48, kExplosionSize = 128;
constexpr int kFireWidth = 64, kFireHeight = 96;

// The colours of a fireball from its rim to its hot centre.
struct Flame {
  Rgba outer, middle, core;
};

// A ball of fire flying right (or left when mirrored) with its tail behind it.
Picture Comet(const Flame& f, bool leftward) {
  Canvas c(kCometWidth, kCometHeight);
  // The origin moves to the right edge and x runs backwards, so the head drawn at 78 lands at 34.
  // The drawing code below stays the same for both directions.
  if (leftward) c.view = {{kCometWidth, 0}, 1, true};
  const Vec2 head{78, 32};
  // Constant seeds tie the sparks to the direction alone, and the two seeds keep one ball from
  // being the mirror image of the other.
  Rng rng(leftward ? 5 : 3);
  const auto tail = Capsule{head, {6, 32}, 19, 3} | Capsule{head, {14, 20}, 13, 2} | Capsule{head, {16, 45}, 12, 2};
  DrawGlow(c, Circle{head, 16}, f.outer, 16, 0.7f);
  // The end colour is the same hue with zero alpha, so the tail thins out without changing colour.
  c.Fill(tail, Linear{head, {6, 32}, Ramp{{0, WithAlpha(f.outer, 0.95f)}, {1, WithAlpha(f.outer, 0)}}}, 3);
  c.Fill(Capsule{head, {22, 32}, 14, 2} | Capsule{head, {30, 24}, 9, 1},
         Linear{head, {22, 32}, Ramp{WithAlpha(f.middle, 1), WithAlpha(f.middle, 0)}}, 3);
  // The white spot is centred 3 units ahead of the head, so the ball looks hottest on its leading
  // side.
  c.Fill(Circle{head, 17},
         Radial{{head.x + 3, head.y - 2}, 18, Ramp{{0, kWhite}, {0.35f, f.core}, {0.75f, f.middle}, {1, f.outer}}}, 2);
  c.Fill(Capsule{head, {44, 32}, 8, 1}, Linear{head, {44, 32}, Ramp{WithAlpha(f.core, 0.9f), WithAlpha(f.core, 0)}}, 3);
  for (int i = 0; i < 7; ++i) {
    // Braces evaluate their items from left to right, so x always takes its random number before
    // y.
    const Vec2 at{rng.Range(8, 56), rng.Range(14, 50)};
    c.Fill(Circle{at, rng.Range(1.2f, 2.6f)}, WithAlpha(f.core, 0.9f), 1.5f, 1, Blend::Add);
  }
  return c.Finish();
}

Picture Fireball() { return Comet({Hex(0xE8320A), Hex(0xFF9A1A), Hex(0xFFF2A0)}, false); }
Picture EnemyFireball() { return Comet({Hex(0x6A10C0), Hex(0xC03AF0), Hex(0x9AFFB0)}, true); }

Picture SuperAttack() {
  // The hero's hammer hurled in a blaze of forge fire.
  Canvas c = Square(kSuperSize);
  Rng rng(9);
  AnyOf<Capsule> tongues;
  // Tongues stand 0.449 radians apart and each strays by at most 0.1, so neighbours keep at least
  // about 0.249 between them.
  for (int i = 0; i < 14; ++i) {
    const float a = i * 2 * kPi / 14 + rng.Range(-0.1f, 0.1f);
    tongues.parts.emplace_back(Vec2{50, 50}, Vec2{50, 50} + Polar(a, rng.Range(38, 48)), 13, 1);
  }
  DrawGlow(c, Circle{{50, 50}, 30}, Hex(0xFF5A10), 20, 0.8f);
  c.Fill(tongues, Radial{{50, 50}, 48, Ramp{{0.3f, Hex(0xFFB020)}, {0.8f, Hex(0xF04A10)}, {1, Hex(0xB01A08, 0)}}}, 3);
  c.Fill(Circle{{50, 50}, 30}, Radial{{50, 50}, 30, Ramp{{0, kWhite}, {0.5f, Hex(0xFFF0A0)}, {1, Hex(0xFFA020)}}}, 3);
  // From here on (0, 0) is the middle of the blaze and a unit is 0.8 as long. The hammer's head at
  // (8, -10) therefore lands at (56.4, 42). The view is not put back because nothing else is
  // drawn.
  c.view = c.view.Inner({50, 50}, 0.8f);
  DrawHammer(c, {-22, 26}, {8, -10}, 1.1f);
  return c.Finish();
}

Picture Coin() {
  Canvas c = Square(kCoinSize);
  DrawCoin(c);
  return c.Finish();
}

Picture Explosion() {
  Canvas c = Square(kExplosionSize);
  // Smoke, burst and sparks share this generator in turn, so an added or moved call changes every
  // shape that draws from it later.
  Rng rng(17);
  AnyOf<Circle> smoke;
  for (int i = 0; i < 9; ++i)
    smoke.parts.push_back(Circle{Vec2{50, 50} + Polar(i * 0.7f, rng.Range(26, 34)), rng.Range(11, 16)});
  c.Fill(smoke, Radial{{50, 44}, 50, Ramp{{0.5f, Hex(0x6A5A58, 0.85f)}, {1, Hex(0x2A2426, 0.6f)}}}, 3);
  std::vector<Vec2> burst;
  // Points go round in steps of 15 degrees, even ones far out and odd ones close in, which gives
  // twelve spikes of uneven length.
  for (int i = 0; i < 24; ++i)
    burst.push_back(Vec2{50, 50} + Polar(i * kPi / 12, i % 2 ? rng.Range(18, 24) : rng.Range(36, 44)));
  const Polygon outer(burst);
  DrawGlow(c, outer, Hex(0xFF6A10), 12, 0.7f);
  c.Fill(outer, Radial{{50, 50}, 44, Ramp{{0, Hex(0xFFE070)}, {0.6f, Hex(0xFF8A1A)}, {1, Hex(0xD0300A)}}});
  c.Fill(Star({50, 50}, 8, 26, 13, 0.2f), Hex(0xFFF0A0), 2);
  c.Fill(Circle{{50, 50}, 11}, kWhite, 4);
  for (int i = 0; i < 10; ++i) {
    const float a = rng.Range(0, 2 * kPi);
    // Sparks start at radius 40, near the tips of the burst, and run 4 to 8 units further out
    // along the same ray.
    const Vec2 from = Vec2{50, 50} + Polar(a, 40);
    c.Fill(Capsule{from, from + Polar(a, rng.Range(4, 8)), 1.6f, 0.6f}, Hex(0xFFD060), 1.2f, 1, Blend::Add);
  }
  return c.Finish();
}

// A tongue of flame, one of three frames that loop: each leans and reaches a little otherwise.
Picture FireFrame(int frame) {
  Canvas c(kFireWidth, kFireHeight);
  // `frame` indexes both tables unchecked, so it must be 0, 1 or 2.
  const float lean[] = {-4, 3, -1};
  const float reach[] = {14, 8, 18};
  // The base is the same in all frames, so the flame stays rooted while its tip moves.
  const Vec2 base{32, 84};
  const Vec2 tip{32 + lean[frame] * 2, reach[frame]};
  DrawGlow(c, Circle{{32, 66}, 20}, Hex(0xFF6A10), 14, 0.6f);
  const auto outer = Capsule{base, tip, 22, 2} | Circle{{32, 70}, 22};
  c.Fill(outer, Linear{base, tip, Ramp{{0, Hex(0xD0300A)}, {0.6f, Hex(0xF06A10)}, {1, Hex(0xFFB020, 0)}}}, 3);
  // The inner tongue leans half as far as the outer one. In frame 0 the outer tip is at (24, 14)
  // and the inner one at (28, 40).
  const Vec2 inner{32 + lean[frame], reach[frame] + 26};
  c.Fill(Capsule{{32, 80}, inner, 13, 2}, Linear{{32, 80}, inner, Ramp{Hex(0xFFE070), Hex(0xFFB020, 0.2f)}}, 3);
  c.Fill(Circle{{32, 74}, 8}, Radial{{32, 74}, 8, Ramp{kWhite, Hex(0xFFF0A0, 0.4f)}}, 2);
  return c.Finish();
}

// The table holds functions without arguments, so each frame number gets its own wrapper.
Picture Fire0() { return FireFrame(0); }
Picture Fire1() { return FireFrame(1); }
Picture Fire2() { return FireFrame(2); }

constexpr PictureMaker kPictures[] = {{"fire/0", Fire0, kFireWidth, kFireHeight},
                                      {"fire/1", Fire1, kFireWidth, kFireHeight},
                                      {"fire/2", Fire2, kFireWidth, kFireHeight},
                                      {"fireball", Fireball, kCometWidth, kCometHeight},
                                      {"superatt", SuperAttack, kSuperSize, kSuperSize},
                                      {"enemyfireball", EnemyFireball, kCometWidth, kCometHeight},
                                      {"coin", Coin, kCoinSize, kCoinSize},
                                      {"explosion", Explosion, kExplosionSize, kExplosionSize}};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const PictureMaker> EffectPictures() { return kPictures; }

}  // namespace art
