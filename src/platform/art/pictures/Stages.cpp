// The battle backdrops behind the hero and his enemy: Olympus for the gods, the arena for the
// demons, the forge for forging.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Scenery.h"

namespace art {

namespace {

constexpr int kWidth = 720, kHeight = 420;
constexpr float kFloor = 300;  // where the ground meets the back of the stage

// Lays the ground from kFloor down to the bottom edge. The ramp fill is opaque only if its colours
// are, and it covers whatever the scene has painted there, so things standing on the floor must be
// drawn after it.
void DrawFloor(Canvas& c, Ramp ramp, Rgba lines) {
  const Box floor{0, kFloor, kWidth, kHeight};
  DrawSky(c, floor, std::move(ramp));
  const Vec2 vanish{kWidth / 2.f, kFloor - 260};
  // The joints are gathered first and filled together, so a translucent line colour doesn't darken
  // where they cross.
  Field joints(floor, 1, 2);
  for (int i = -8; i <= 8; ++i) {
    const Vec2 bottom{kWidth / 2.f + i * 110.f, kHeight};
    // The vanishing point is at y = 40, so 260 / 380 of the way to the bottom edge is y = 300,
    // exactly kFloor. The 260 here and the one in `vanish` must change together.
    joints.Add(Capsule{Lerp(vanish, bottom, 260 / (kHeight - vanish.y)), bottom, 0.6f, 1.6f});
  }
  // The gaps widen towards the viewer (18, 26, 36 pixels) and the lines thicken with them, from
  // 0.75 to 1.75 in radius.
  for (float y : {312.f, 330.f, 356.f, 392.f})
    joints.Add(Capsule{Vec2{0, y}, Vec2{kWidth, y}, 0.6f + (y - kFloor) / 80});
  c.Fill(joints, lines);
  c.Fill(RoundBox{{kWidth / 2.f, kFloor + 1}, {kWidth / 2.f, 2}, 0}, WithAlpha(kBlack, 0.3f), 3);
}

Picture Hello() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  // The fixed seed gives the same sequence on each run; one more draw from it would alter
  // everything random that follows.
  Rng rng(41);
  DrawSky(far, {0, 0, kWidth, kFloor}, Ramp{{0, Hex(0x2A5AB8)}, {0.55f, Hex(0x7AB4E8)}, {1, Hex(0xFFE2A8)}},
          Sun{{520, 200}, 130, Hex(0xFFE8A0), 9, 0.25f});
  DrawRange(far, rng, -20, 740, 210, 90, kFloor, Hex(0xA8C0E0), Hex(0xD8E4F0), 3);
  for (float x : {80.f, 330.f, 620.f})
    DrawCloud(far, rng, {x, rng.Range(70, 130)}, rng.Range(150, 220), Hex(0xFFFFFF), Hex(0xC8D8F0));
  // The soft layers must be in place before the temple and the near clouds, which are painted over
  // them at full size.
  c.Enlarge(std::move(far), 2);
  DrawTemple(c, {420, 262}, 240, 6, 0.92f);
  // These clouds hide the foot of the temple, and the floor drawn next cuts them off at the
  // ground.
  for (float x : {20.f, 200.f, 560.f, 720.f}) DrawCloud(c, rng, {x, 296}, 190, Hex(0xFFF8F0), Hex(0xD0D4E8));
  DrawFloor(c, Ramp{{0, Hex(0xE8E0D0)}, {1, Hex(0xB0A48C)}}, WithAlpha(Hex(0x6A604E), 0.45f));
  // The two near columns stand on the bottom edge and rise just past the top, framing the scene.
  DrawColumn(c, {36, 420}, 60, 430, 0.85f);
  DrawColumn(c, {684, 420}, 60, 430, 0.85f);
  return c.Finish();
}

Picture Arena() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  Rng rng(43);
  DrawSky(far, {0, 0, kWidth, kFloor}, Ramp{{0, Hex(0x2A1848)}, {0.5f, Hex(0xA83A4A)}, {1, Hex(0xFF9A4A)}});
  DrawGlow(far, Circle{{360, 250}, 60}, Hex(0xFFB060), 150, 0.5f);
  c.Enlarge(std::move(far), 2);
  // Two tiers of arches round the arena.
  for (int tier = 0; tier < 2; ++tier) {
    // The tiers span y = 130 to 210 and 210 to 290, the upper one in the darker stone.
    const float top = 130 + tier * 80.f, bottom = top + 80;
    const Rgba stone = tier ? Hex(0xB07A50) : Hex(0x8A5A40);
    c.Fill(RoundBox{{kWidth / 2.f, (top + bottom) / 2}, {kWidth / 2.f, 40}, 0},
           Linear{{0, top}, {0, bottom}, Ramp{Lighten(stone, 0.15f), Darken(stone, 0.25f)}});
    AnyOf<RoundBox> openings;
    // Centred 26 above the tier's bottom and 26 in half height, each opening stands on that edge.
    // Twelve fit across, from x = 30 to 690.
    for (float x = 30; x < kWidth; x += 60) openings.parts.push_back(RoundBox{{x, bottom - 26}, {17, 26}, 16});
    c.Fill(openings, Linear{{0, top}, {0, bottom}, Ramp{Hex(0x2A1420), Hex(0x4A2A2A)}});
    c.Fill(RoundBox{{kWidth / 2.f, top + 4}, {kWidth / 2.f, 4}, 0}, Lighten(stone, 0.3f));
  }
  for (float x : {40.f, 240.f, 480.f, 680.f}) {
    // The fourth point is 10 pixels higher than its neighbours and cuts the notch in the banner's
    // tail.
    const Polygon banner{{{x - 14, 120}, {x + 14, 120}, {x + 14, 170}, {x, 160}, {x - 14, 170}}};
    c.Fill(Capsule{{x, 100}, {x, 122}, 1.5f}, Hex(0x3A2A20));
    c.Fill(banner, Linear{{x - 14, 0}, {x + 14, 0}, Ramp{Hex(0xC02020), Hex(0x801010)}});
    c.Fill(Circle{{x, 140}, 6}, Hex(0xF0C040));
  }
  DrawFloor(c, Ramp{{0, Hex(0xE0B070)}, {1, Hex(0xA87040)}}, WithAlpha(Hex(0x7A4A20), 0.15f));
  const Box sand{0, kFloor, kWidth, kHeight};
  c.Fill(RoundBox{sand.Centre(), {kWidth / 2.f, 60}, 0},
         Sampled([](Vec2 p) { return WithAlpha(Hex(0x7A4A20), Fbm(p * 0.05f, 3, 5) * 0.3f); }, sand, 4));
  // With a size of 60 the legs reach down to about y = 399, so the tripod stands on the floor
  // already drawn while its flames rise to about 246.
  DrawBrazier(c, {60, 300}, 60);
  DrawBrazier(c, {660, 300}, 60);
  DrawEmbers(c, rng, {0, 40, kWidth, 290}, 18, Hex(0xFFB050));
  return c.Finish();
}

Picture Extraction() {
  Canvas c(kWidth, kHeight);
  Canvas far = Distant(kWidth, kHeight);
  Rng rng(47);
  // Stone walls lit by the furnace.
  const Box wall{0, 0, kWidth, kFloor};
  const Sampled stone(
      [](Vec2 p) {
        // Full light within 84 pixels of the centre (1.2 - 84 / 420 = 1), fading to none at 504.
        const float light = Clamp01(1.2f - Length(p - Vec2{360, 200}) / 420);
        return Mix(Mix(Hex(0x2A1E1C), Hex(0x5A3E32), Fbm(p * 0.03f, 3, 9)), Hex(0xA85A30), light * 0.35f);
      },
      wall, 6);
  far.Fill(RoundBox{wall.Centre(), {kWidth / 2.f, kFloor / 2}, 0}, [&stone](Vec2 p) {
    const int row = int(p.y / 34);
    const float x = p.x + (row % 2) * 36;
    // Distance to the nearest joint, for stones 72 by 34 with odd rows shifted by half a stone. At
    // (100, 50) the row is 1 and x becomes 136, which gives 8 across and 16 down, so 8: beyond the
    // 3 pixels where the dark joint ends.
    const float joint = std::min(36 - std::abs(std::fmod(x, 72.f) - 36), 17 - std::abs(std::fmod(p.y, 34.f) - 17));
    const Rgba s = stone(p);
    return Mix(Darken(s, 0.6f), s, Smoothstep(1, 3, joint));
  });
  // The box would reach y = 320; the half plane cuts it level at 300, where the floor begins.
  const auto mouth = RoundBox{{360, 240}, {110, 80}, 70} & HalfPlane{{0, 300}, {0, 1}};
  const auto hearth = RoundBox{{360, 200}, {150, 110}, 90};
  far.Fill(hearth - mouth, [](Vec2 p) { return Mix(Hex(0x4A3430), Hex(0x2A1C1A), Fbm(p * 0.04f, 3, 13)); });
  AnyOf<Polygon> voussoirs;
  for (int i = 0; i <= 8; ++i) {
    // From -π to 0 is the upper half of a turn, as y grows downwards: nine joints for eight
    // stones, the middle one straight up.
    const float a = -kPi + i * kPi / 8;
    const Vec2 in = Vec2{360, 230} + Vec2{std::cos(a) * 112, std::sin(a) * 90};
    const Vec2 out = Vec2{360, 230} + Vec2{std::cos(a) * 140, std::sin(a) * 116};
    const Vec2 side = Polar(a + kPi / 2, 2);
    voussoirs.parts.push_back(Polygon{{in + side, out + side, out - side, in - side}});
  }
  // Confined to the masonry, so no joint is painted across the fire.
  far.Fill(voussoirs & (hearth - mouth), WithAlpha(kBlack, 0.45f));
  far.Fill(mouth, Radial{{360, 290},
                         150,
                         Ramp{{0, Hex(0xFFF6C0)}, {0.35f, Hex(0xFFB030)}, {0.8f, Hex(0xD04A10)}, {1, Hex(0x6A1A08)}}});
  AnyOf<Capsule> flames;
  for (int i = 0; i < 9; ++i) {
    const float x = 270 + i * 22.f;
    flames.parts.emplace_back(Vec2{x, 300}, Vec2{x + rng.Range(-8, 8), 300 - rng.Range(40, 90)}, 14, 2);
  }
  // The overlap with the mouth keeps the flames inside it, and the ramp fades them out by y = 200.
  far.Fill(flames & mouth,
           Linear{{0, 300}, {0, 200}, Ramp{{0, Hex(0xFFFFE0)}, {0.6f, Hex(0xFFD040, 0.8f)}, {1, Hex(0xFF8020, 0)}}}, 3);
  DrawGlow(far, mouth, Hex(0xFF7A20), 70, 0.3f);
  c.Enlarge(std::move(far), 2);
  // Tools on the wall.
  for (float x : {80.f, 130.f, 600.f, 650.f}) {
    c.Fill(Capsule{{x, 90}, {x, 190}, 4}, Hex(0x1E1612));
    c.Fill(RoundBox{{x, 92}, {14, 9}, 3}, Hex(0x2A2422));
  }
  DrawFloor(c, Ramp{{0, Hex(0x5A4030)}, {1, Hex(0x2A1E18)}}, WithAlpha(kBlack, 0.35f));
  // The firelight is added to the floor's colours, so it has to follow DrawFloor.
  c.Fill(Ellipse{{360, 306}, {260, 30}}, Hex(0xFF8A30), 60, 0.35f, Blend::Add);
  DrawEmbers(c, rng, {200, 40, 520, 300}, 45, Hex(0xFFA040));
  return c.Finish();
}

// The sizes listed here are the ones the makers give their canvases; the two must stay equal.
constexpr PictureMaker kPictures[] = {{"stage/hello", Hello, kWidth, kHeight, kInBands},
                                      {"stage/arena", Arena, kWidth, kHeight, kInBands},
                                      {"stage/extraction", Extraction, kWidth, kHeight, kInBands}};

}  // namespace

// The span points at a static table, so it stays valid for the whole run.
std::span<const PictureMaker> StagePictures() { return kPictures; }

}  // namespace art
