// Full-screen backdrops of the menus: the hub, the level map and the splash screen.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Scenery.h"

namespace art {

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// Olympus: a steep peak with snow on its shoulders and clouds round its flanks; the temple on its
// top is drawn sharp by the caller.
void DrawOlympus(Canvas& c, Rng& rng, float summit, Rgba rock, Rgba snow, float light) {
  // Only the corners near the top follow summit; the flanks stay where they are. The flat top at
  // summit + 8 is where the callers stand the temple.
  const Polygon peak{{{-40, 900},
                      {120, 700},
                      {220, 560},
                      {300, summit + 40},
                      {340, summit + 8},
                      {380, summit + 8},
                      {430, summit + 50},
                      {520, 580},
                      {610, 690},
                      {760, 880},
                      {760, 1300},
                      {-40, 1300}}};
  c.Fill(peak, Linear{{0, summit}, {0, 1100}, Ramp{rock, Darken(rock, 0.5f)}}, 1.5f);
  // The upper corners repeat those of the peak, so the snow ends flush with the rock; change both
  // together. The lower corners zigzag to make a ragged snow line.
  const Polygon cap{{{258, summit + 110},
                     {300, summit + 40},
                     {340, summit + 8},
                     {380, summit + 8},
                     {430, summit + 50},
                     {470, summit + 120},
                     {440, summit + 100},
                     {410, summit + 130},
                     {380, summit + 96},
                     {345, summit + 124},
                     {310, summit + 100},
                     {285, summit + 126}}};
  c.Fill(cap, Linear{{0, summit}, {0, summit + 130}, Ramp{snow, Darken(snow, 0.25f)}}, 1.5f);
  // Lit flank on the right of the ridge.
  c.Fill(Polygon{{{360, summit + 8},
                  {380, summit + 8},
                  {430, summit + 50},
                  {520, 580},
                  {610, 690},
                  {760, 880},
                  {560, 760},
                  {420, 560}}},
         WithAlpha(Hex(0xFFD8A0), 0.18f * light), 6);
  const Rgba dusk = Hex(0xB04A3A);
  // The clouds sit 90 apart, starting 200 below the summit. A light of 1 keeps their day colours,
  // while 0.45 mixes in 55 percent of the dusk.
  for (int i = 0; i < 3; ++i) {
    DrawCloud(c, rng, {rng.Range(80, 640), summit + 200 + i * 90.f}, rng.Range(220, 300),
              Mix(Hex(0xFFF2E8, 0.92f), dusk, 1 - light), Mix(Hex(0xD0B8C8, 0.9f), Darken(dusk, 0.5f), 1 - light));
  }
}

Picture Main() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  // The fixed seed makes the picture come out the same each time. A random draw added or removed
  // here changes everything placed after it.
  Rng rng(51);
  DrawSky(far, {0, 0, kWidth, kHeight},
          Ramp{{0, Hex(0x1A2460)},
               {0.3f, Hex(0x4A6AC8)},
               {0.55f, Hex(0xFFC08A)},
               {0.75f, Hex(0xF08A5A)},
               {1, Hex(0x5A2A3A)}},
          Sun{{360, 300}, 170, Hex(0xA08858), 9, 0.3f});
  for (int i = 0; i < 4; ++i)
    DrawCloud(far, rng, {rng.Range(0, 720), rng.Range(120, 380)}, rng.Range(200, 320), Hex(0xF8E8F0, 0.9f),
              Hex(0x9A9AD0, 0.8f));
  DrawRange(far, rng, -20, 740, 760, 110, 1000, Hex(0x8A6AA8), Hex(0x5A4A80), 4);
  DrawOlympus(far, rng, 330, Hex(0x7A6A9A), Hex(0xFFF4F0), 1);
  DrawRange(far, rng, -20, 740, 1000, 70, kHeight, Hex(0x3A5A4A), Hex(0x1A2A2A), 3);
  // What should stay crisp is drawn on c after this step. The far canvas is moved from, so nothing
  // may be drawn on it later.
  c.Enlarge(std::move(far), 2);
  // The height is the summit of 330 passed to DrawOlympus plus 12, slightly below the flat top, so
  // the two must move together. The splash screen keeps the same offset with 560 and 572.
  DrawTemple(c, {360, 342}, 130, 5);
  DrawColumn(c, {60, kHeight}, 100, 980, 0.75f);
  DrawColumn(c, {660, kHeight}, 100, 980, 0.75f);
  // Darkens the bottom 200 units, from clear at 1080 to 70 percent at the lower edge.
  c.Fill(RoundBox{{360, 1180}, {360, 100}, 0},
         Linear{{0, 1080}, {0, 1280}, Ramp{WithAlpha(Hex(0x100818), 0), WithAlpha(Hex(0x100818), 0.7f)}});
  return c.Finish();
}

Picture Map() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  Rng rng(53);
  // The sky may stop at 420 because the slope's upper edge lies above that across the whole
  // canvas, at about 408 on the left side. The overlap keeps the picture solid, as its entry in
  // the list promises.
  DrawSky(far, {0, 0, kWidth, 420}, Ramp{{0, Hex(0x3A7AD8)}, {1, Hex(0xCFE8FF)}});
  for (int i = 0; i < 3; ++i)
    DrawCloud(far, rng, {rng.Range(60, 660), rng.Range(60, 200)}, rng.Range(180, 260), kWhite, Hex(0xC8D8F0));
  // The mountain's green flanks fill the screen below the summit.
  const Polygon slope{
      {{-20, 1300}, {-20, 420}, {180, 300}, {300, 210}, {420, 210}, {540, 300}, {740, 420}, {740, 1300}}};
  const auto grass = [](Vec2 p) {
    const float t = Clamp01((p.y - 200) / 1100);
    const Rgba green = Mix(Hex(0x9AC860), Hex(0x3A7A3A), t);
    // The inner sine bends the stripes so that the patches do not line up in a grid. Products
    // below 0.2 leave the grass plain, and those above 0.7 darken it by the full 18 percent.
    const float patch = std::sin(p.x * 0.021f + std::sin(p.y * 0.013f) * 2) * std::sin(p.y * 0.017f + p.x * 0.004f);
    return Mix(green, Darken(green, 0.18f), Smoothstep(0.2f, 0.7f, patch));
  };
  far.Fill(slope, Sampled(grass, {0, 200, kWidth, kHeight}, 5));
  far.Fill(Polygon{{{300, 210}, {420, 210}, {480, 260}, {440, 250}, {400, 275}, {360, 250}, {320, 272}, {270, 238}}},
           Hex(0xF8F8FF));
  c.Enlarge(std::move(far), 2);
  DrawTemple(c, {360, 214}, 150, 5);
  // The road winding up from the foot of the mountain to the temple.
  const std::vector<Vec2> road{{360, 1300}, {480, 1180}, {560, 1060}, {420, 960}, {200, 880}, {160, 760}, {320, 680},
                               {540, 610},  {560, 500},  {420, 420},  {280, 360}, {330, 280}, {360, 230}};
  std::vector<Vec2> smooth;
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      // The step t = 1 is left out because the next segment begins with that same point; the final
      // point is added after the loop. Thirteen road points thus give 12 * 4 + 1 = 49.
      const float t = k / 4.f;
      const Vec2 a = road[i], b = road[i + 1];
      // The first and last segments have no neighbour on one side, so their own end point stands
      // in for it and the index stays in range.
      const Vec2 pa = i ? road[i - 1] : a, nb = i + 2 < road.size() ? road[i + 2] : b;
      // Catmull-Rom through the road's points.
      const Vec2 p = 0.5f * ((2 * a) + (b - pa) * t + (2 * pa - 5 * a + 4 * b - nb) * t * t +
                             (3 * a - pa - 3 * b + nb) * t * t * t);
      smooth.push_back(p);
    }
  }
  smooth.push_back(road.back());
  // The reach of 16 must exceed the largest growth used below, 6 for the shadow, plus its soft
  // edge, since farther out the field reads a flat 16.
  Field path({0, 200, kWidth, kHeight}, 1, 16);
  // Looping over the member keeps the temporary chain alive to the end of the loop. The radius
  // falls from 34 at the foot to 12 at the temple, which makes the road recede.
  for (const Capsule& part : Chain(smooth, 34, 12).parts) path.Add(part);
  // The layers go from the bottom up: shadow, dark border, surface. Each is an offset of the same
  // field, so the rows are worked out only once.
  c.Fill(Move(Inflate(path, 6), {0, 5}), WithAlpha(Hex(0x1A3A1A), 0.35f), 6);
  c.Fill(Inflate(path, 5), Hex(0x9A7A4A));
  c.Fill(path, Hex(0xE8D0A0));
  c.Fill(Stroke(Inflate(path, -8), 2), WithAlpha(Hex(0xB89868), 0.6f));
  // Cypresses and olive trees along the way.
  for (int i = 0; i < 60; ++i) {
    const Vec2 at{rng.Range(20, 700), rng.Range(420, 1260)};
    bool onRoad = false;
    // The distance is taken to the middle of the road, so 70 covers its largest radius of 34 and
    // leaves 36 for the tree. Rejected spots are not tried again, so fewer than 60 trees may
    // appear.
    for (Vec2 p : smooth) onRoad = onRoad || Length(p - at) < 70;
    if (onRoad) continue;
    // Trees lower on the screen look nearer: 0.8 at 420, 1.2 at 840 and 1.6 at 1260.
    const float size = Mix(0.8f, 1.6f, (at.y - 420) / 840);
    c.Fill(Ellipse{at + Vec2{0, 4 * size}, {16 * size, 5 * size}}, WithAlpha(Hex(0x0A200A), 0.35f), 4);
    if (i % 3) {
      c.Fill(Capsule{at, at - Vec2{0, 12 * size}, 2.5f * size}, Hex(0x5A3A1A));
      AnyOf<Circle> crown;
      // Four overlapping circles at -12, -4, 4 and 12 times size, the odd ones raised by 6. As one
      // united shape they get a single outline round the whole crown.
      for (int k = 0; k < 4; ++k)
        crown.parts.push_back(Circle{at + Vec2{(k - 1.5f) * 8 * size, -22 * size - (k % 2) * 6 * size}, 11 * size});
      DrawToken(c, crown, Look{Hex(0x6A9A4A), 1.5f, 0, 2.5f, false});
    } else {
      DrawToken(c, Ellipse{at - Vec2{0, 30 * size}, {9 * size, 32 * size}}, Look{Hex(0x2A5A2A), 1.5f, 0, 2.5f, false});
    }
  }
  for (int i = 0; i < 2; ++i)
    DrawCloud(c, rng, {i ? 620.f : 100.f, 330}, 260, Hex(0xFFFFFF, 0.9f), Hex(0xD8E4F4, 0.85f));
  return c.Finish();
}

Picture Splash() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  Rng rng(57);
  // The sun's centre at 1300 is below the lower edge, so just its upper part glows into the
  // picture.
  DrawSky(far, {0, 0, kWidth, kHeight},
          Ramp{{0, Hex(0x0E0612)}, {0.45f, Hex(0x3A0E18)}, {0.75f, Hex(0xA8300E)}, {1, Hex(0xFF8A20)}},
          Sun{{360, 1300}, 420, Hex(0xFF7A20), 11, 0.25f});
  DrawOlympus(far, rng, 560, Hex(0x2A1420), Hex(0x8A5A6A), 0.45f);
  DrawRange(far, rng, -20, 740, 1160, 50, kHeight, Hex(0x1A0A10), Hex(0x0A0408), 3);
  DrawGlow(far, Ellipse{{360, 1300}, {420, 120}}, Hex(0xFF5A10), 300, 0.8f);
  c.Enlarge(std::move(far), 2);
  DrawTemple(c, {360, 572}, 130, 5, 0.45f);
  DrawEmbers(c, rng, {0, 300, kWidth, kHeight}, 90, Hex(0xFF9A30));
  return c.Finish();
}

// Being listed for bands binds the makers above to draw every row independently, so turning or
// mirroring a shape in them would break that promise.
constexpr PictureMaker kPictures[] = {{"background/main", Main, kWidth, kHeight, kInBands, kSolid},
                                      {"background/map", Map, kWidth, kHeight, kInBands, kSolid},
                                      {"background/splash", Splash, kWidth, kHeight, kInBands, kSolid}};

}  // namespace

std::span<const PictureMaker> BackgroundPictures() { return kPictures; }

}  // namespace art
