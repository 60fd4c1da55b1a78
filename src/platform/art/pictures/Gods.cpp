// The eleven gods the hero fights, each with the attribute and headgear of the myths, and their
// portraits for the battle header. They face left, toward the hero.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"
#include "platform/art/pictures/Figure.h"
#include "platform/art/pictures/Portrait.h"
#include "platform/art/pictures/Weapons.h"

namespace art {

namespace {

// The canvas is in pixels, while the anchors below are in the figure's own units, which Figure()
// scales by 2.2.
constexpr int kWidth = 240, kHeight = 280;
// Headgear is placed relative to this point and kHeadSize, and attributes relative to kHand, so
// moving an anchor moves what is worn or held with it.
constexpr Vec2 kHead{50, 21};
constexpr float kHeadSize = 12.5f;
constexpr Vec2 kHand{73, 60};  // the hand that holds the attribute
constexpr Vec2 kBackHand{30, 64};

const Rgba kFair = Hex(0xF0C8A0);
const Rgba kOlive = Hex(0xD8A070);

// All that differs between gods. Both function pointers are called without a test for null, so
// every god needs a headgear and an attribute. They draw in the same coordinates as the body.
struct God {
  HeadLook head;
  Rgba robe, trim, aura;
  void (*headgear)(Canvas&);
  void (*attribute)(Canvas&);
  // Last and with a default, so that gods without a cuirass can leave it out of their initialiser.
  bool armour = false;
};

// The shaft stands upright through kHand.x, so the fist drawn later closes around it. The gradient
// runs only across the width, which shades it as a round pole at any length.
void DrawStaff(Canvas& c, float top, float bottom, Ramp material, float r = 1.8f) {
  const Capsule shaft{{kHand.x, bottom}, {kHand.x, top}, r};
  c.Fill(Inflate(shaft, 0.9f), Hex(0x24140A));
  c.Fill(shaft, Linear{{kHand.x - r, 0}, {kHand.x + r, 0}, std::move(material)});
}

Ramp Wood() { return Ramp{{0, Hex(0xC89060)}, {0.5f, Hex(0x8A5A30)}, {1, Hex(0x4A2C14)}}; }

// The point reaches y -20, above the box. The 22 units that Figure() leaves on top keep it on the
// canvas with 2 units to spare.
void Spear(Canvas& c) {
  DrawStaff(c, -8, 104, Wood());
  const Polygon head{{{kHand.x, -20}, {kHand.x + 4.5f, -8}, {kHand.x, -3}, {kHand.x - 4.5f, -8}}};
  DrawToken(c, head, Look{Hex(0xD09050), 1, 0, 1.2f, false});
}

void Lyre(Canvas& c) {
  const Vec2 base = kHand + Vec2{6, -4};
  const auto arms =
      Chain({base + Vec2{-5, 0}, base + Vec2{-9, -10}, base + Vec2{-6, -20}, base + Vec2{-9, -26}}, 1.8f, 1.4f) |
      Chain({base + Vec2{5, 0}, base + Vec2{9, -10}, base + Vec2{6, -20}, base + Vec2{9, -26}}, 1.8f, 1.4f);
  // Arms, crossbar and sound box become one shape before drawing, so a single outline surrounds
  // them and no seams show where they meet.
  const auto frame =
      arms | Capsule{base + Vec2{-7, -21}, base + Vec2{7, -21}, 1.3f} | Ellipse{base + Vec2{0, 1}, {7, 4}};
  DrawToken(c, frame, Look{Hex(0xF0B030), 1, 0, 1, false});
  AnyOf<Capsule> strings;
  // The strings spread slightly on the way down: the outer ones go from 3 to 3.9 units off the
  // middle.
  for (float x : {-3.f, -1.f, 1.f, 3.f})
    strings.parts.emplace_back(base + Vec2{x, -20}, base + Vec2{x * 1.3f, -2}, 0.25f);
  c.Fill(strings, Hex(0xFFF6D0));
}

void Mirror(Canvas& c) {
  const Vec2 disc = kHand + Vec2{3, -15};
  // The handle runs to the centre of the disc, and the disc drawn next covers that end.
  DrawToken(c, Capsule{kHand + Vec2{0, 3}, disc, 1.8f}, Look{Hex(0xE8B040), 1, 0, 1, false});
  DrawToken(c, Circle{disc, 8}, Look{Hex(0xE8B040), 1.2f, 0, 1.2f, false});
  c.Fill(Circle{disc, 6}, Radial{disc + Vec2{-2, -2}, 8, Ramp{{0, kWhite}, {1, Hex(0x9ACDE0)}}});
  c.Fill(Capsule{disc + Vec2{-3, 1}, disc + Vec2{1, -3}, 0.8f}, WithAlpha(kWhite, 0.9f));
}

void Thyrsus(Canvas& c) {
  DrawStaff(c, -4, 102, Ramp{Hex(0xB0C870), Hex(0x5A7A2A)});
  const Ellipse cone{{kHand.x, -10}, {5, 8}};
  DrawToken(c, cone, Look{Hex(0xA8702E), 1, 0, 1, false});
  AnyOf<Capsule> scales;
  // Each row is a pair of strokes that meet on the axis and form a V, four rows 3.5 units apart.
  for (int i = 0; i < 4; ++i) {
    const float y = -15 + i * 3.5f;
    scales.parts.emplace_back(Vec2{kHand.x - 3.5f, y}, Vec2{kHand.x, y + 2}, 0.4f);
    scales.parts.emplace_back(Vec2{kHand.x + 3.5f, y}, Vec2{kHand.x, y + 2}, 0.4f);
  }
  // The intersection cuts the strokes off at the edge of the cone, since the upper and lower rows
  // would stick out where it narrows.
  c.Fill(scales & cone, Hex(0x5A3410));
  DrawPart(c, Chain({{kHand.x, 0}, {kHand.x + 6, 5}, {kHand.x + 3, 12}, {kHand.x + 7, 18}}, 1.2f, 0.6f), Hex(0x8A3AA0));
}

void Bow(Canvas& c) {
  const Vec2 grip = kHand + Vec2{2, -2};
  // The circle's centre is 24 units left of the grip and its radius is 30, so the bow bulges 6
  // units to the right of it.
  const auto limbs = Arc{grip + Vec2{-24, 0}, 30, -0.95f, 0.95f, 2.6f};
  // The string joins the two ends of the same arc, so its angle 0.95, radius 30 and offset -24
  // must change together with those of the limbs. It is drawn first so that the limbs cover its
  // ends.
  c.Fill(Capsule{grip + Polar(-0.95f, 30) + Vec2{-24, 0}, grip + Polar(0.95f, 30) + Vec2{-24, 0}, 0.35f},
         Hex(0xF0F0E0));
  DrawToken(c, limbs, Look{Hex(0xC8C8D8), 1, 0, 1, false});
  DrawToken(c, Capsule{grip + Vec2{4, -4}, grip + Vec2{4, 4}, 2.2f}, Look{Hex(0x7A4A2A), 0.8f, 0, 0.8f, false});
}

void Caduceus(Canvas& c) {
  DrawStaff(c, -6, 100, Gold(), 1.5f);
  AnyOf<Capsule> snakes;
  // Half a turn between the phases makes the snakes mirror each other about the staff and cross
  // wherever the sine is zero.
  for (float phase : {0.f, kPi}) {
    std::vector<Vec2> pts;
    // Seventeen points climb from y 18 to -7.6 while the sine runs through 9.6 radians, about one
    // and a half waves.
    for (int i = 0; i <= 16; ++i) pts.push_back({kHand.x + 4.5f * std::sin(i * 0.6f + phase), 18.f - i * 1.6f});
    // Segments of both snakes go into one union, so the outline follows the pair as a whole
    // instead of cutting across each crossing.
    for (const Capsule& seg : Chain(pts, 1.3f, 1.3f).parts) snakes.parts.push_back(seg);
  }
  DrawToken(c, snakes, Look{Hex(0x4A9A4A), 0.7f, 0, 0.8f, false});
  for (float side : {-1.f, 1.f}) {
    const Vec2 root{kHand.x, -6};
    const auto wing =
        Capsule{root, root + Vec2{side * 10, -5}, 2.2f, 1} | Capsule{root, root + Vec2{side * 9, -1}, 2, 1};
    DrawToken(c, wing, Look{Hex(0xF4F4FF), 0.8f, 0, 0.8f, false});
  }
  // The knob comes last and hides the roots of the wings.
  DrawToken(c, Circle{{kHand.x, -8}, 2.5f}, Look{Hex(0xFFD040), 0.8f, 0, 0.8f, false});
}

void WheatSheaf(Canvas& c) {
  for (int i = -2; i <= 2; ++i) {
    // The middle stalk is the tallest at 32 units above the hand. Each step outward lowers the top
    // by 3, so the outermost stand at 26.
    const Vec2 top = kHand + Vec2{i * 3.2f + 2, -32 + std::abs(i) * 3.f};
    c.Fill(Capsule{kHand + Vec2{0, 6}, top, 0.7f}, Hex(0x9A7A20));
    AnyOf<Ellipse> grains;
    for (int k = 0; k < 5; ++k) {
      // The grains take up the first 0.32 of the way from the tip to the hand and leave the rest
      // of the stalk bare.
      const Vec2 at = Lerp(top, kHand, k * 0.08f);
      grains.parts.push_back(Ellipse{at + Vec2{-1.3f, 0}, {1.2f, 2}});
      grains.parts.push_back(Ellipse{at + Vec2{1.3f, 0}, {1.2f, 2}});
    }
    DrawToken(c, grains, Look{Hex(0xF0C040), 0.5f, 0, 0.6f, false});
  }
  // The tie is drawn after all the stalks, so it appears to bind them together.
  DrawPart(c, RoundBox{kHand + Vec2{0, -2}, {4, 1.6f}, 1}, Hex(0xC04A20));
}

void Trident(Canvas& c) {
  DrawStaff(c, -6, 104, Gold());
  const auto prongs =
      Capsule{{kHand.x, -6}, {kHand.x, -24}, 1.4f} | Capsule{{kHand.x - 7, -6}, {kHand.x - 7, -20}, 1.3f} |
      Capsule{{kHand.x + 7, -6}, {kHand.x + 7, -20}, 1.3f} | Arc{{kHand.x, -14}, 7, 0.1f, kPi - 0.1f, 2.6f};
  // Each tip is a triangle whose base overlaps the end of its prong. The union on the next lines
  // gives prongs and tips one common outline.
  const auto tips = Polygon{{{kHand.x, -29}, {kHand.x + 2.5f, -23}, {kHand.x - 2.5f, -23}}} |
                    Polygon{{{kHand.x - 7, -25}, {kHand.x - 4.5f, -19}, {kHand.x - 9.5f, -19}}} |
                    Polygon{{{kHand.x + 7, -25}, {kHand.x + 9.5f, -19}, {kHand.x + 4.5f, -19}}};
  DrawToken(c, prongs | tips, Look{Hex(0xF0C040), 1, 0, 1, false});
}

void Sceptre(Canvas& c) {
  DrawStaff(c, -2, 100, Gold(), 1.5f);
  // A peacock's eye on the crown of the sceptre.
  const Vec2 eye{kHand.x, -9};
  DrawToken(c, Ellipse{eye, {6, 8}}, Look{Hex(0x1A8A7A), 1, 0, 1, false});
  // The inner ellipses shift downward step by step, so the rings of the eye are thicker above than
  // below.
  c.Fill(Ellipse{eye + Vec2{0, 1}, {3.6f, 4.8f}}, Hex(0x2A4AC0));
  c.Fill(Ellipse{eye + Vec2{0, 1.5f}, {1.8f, 2.4f}}, Hex(0x101848));
  c.Fill(Circle{eye + Vec2{-0.8f, 0.5f}, 0.7f}, kWhite);
}

void Scythe(Canvas& c) {
  DrawStaff(c, -14, 102, Ramp{Hex(0x8A8090), Hex(0x3A3040)});
  // The arc's centre is 14 units left of the shaft and its radius is 15, so one end meets the
  // shaft and the blade curves over from there toward the body.
  const auto blade = Arc{{kHand.x - 14, -10}, 15, -kPi * 0.95f, -kPi * 0.02f, 3.2f} - Circle{{kHand.x - 14, -6}, 12.5f};
  DrawToken(c, Inflate(blade, 0.4f), Look{Hex(0xB8C4D0), 1, 0, 1, false});
}

// Both helmets share this shape and differ only in the crest's colour. Crest and hair come first,
// and the shell then covers their lower edge.
void Helmet(Canvas& c, Rgba crest) {
  const Vec2 h = kHead;
  // The half-plane cuts the circle off a little above the centre of the head, so the face stays
  // visible.
  const auto shell = Circle{h + Vec2{-1, -2}, kHeadSize * 1.08f} & HalfPlane{h + Vec2{0, -kHeadSize * 0.22f}, {0, 1}};
  const auto guard =
      RoundBox{h + Vec2{-kHeadSize * 0.55f, kHeadSize * 0.15f}, {kHeadSize * 0.4f, kHeadSize * 0.55f}, 2};
  const auto plume = Ellipse{h + Vec2{-3, -kHeadSize * 1.1f}, {kHeadSize * 1.1f, kHeadSize * 0.45f}} &
                     HalfPlane{h + Vec2{0, -kHeadSize * 1.05f}, {0, 1}};
  const auto ridge = Ellipse{h + Vec2{-3, -kHeadSize * 1.05f}, {kHeadSize * 1.15f, kHeadSize * 0.5f}};
  DrawPart(c, ridge & HalfPlane{h + Vec2{0, -kHeadSize * 0.95f}, {0, 1}}, crest);
  AnyOf<Capsule> hair;
  // Nine strokes fan out upward, 3 units apart at the foot and 3.2 at the top. They are clipped to
  // the plume when filled, so their length here need not be exact.
  for (int i = -4; i <= 4; ++i)
    hair.parts.emplace_back(h + Vec2{i * 3.f - 3, -kHeadSize * 1.05f}, h + Vec2{i * 3.2f - 3, -kHeadSize * 1.5f},
                            0.35f);
  c.Fill(hair & plume, Darken(crest, 0.4f));
  DrawToken(c, shell | guard, Look{Hex(0xD09448), 1.2f, 0, 1.6f, true, 0.65f});
  c.Fill(Capsule{h + Vec2{-kHeadSize, -kHeadSize * 0.2f}, h + Vec2{kHeadSize * 0.9f, -kHeadSize * 0.22f}, 1},
         Hex(0xFFD890));
}

// These wrappers fix the colour, so that the function fits the God::headgear pointer, which takes
// only a canvas. The wreaths and crowns below do the same.
void AresHelmet(Canvas& c) { Helmet(c, Hex(0xC81E1E)); }
void AthenaHelmet(Canvas& c) { Helmet(c, Hex(0x2A5AC8)); }

// Two branches climb from the sides of the head and stop at -0.56 pi and -0.44 pi, which leaves an
// even gap around the top at -0.5 pi. The second runs from a larger angle to a smaller one, which
// makes DrawLaurel turn its leaves the other way.
void Wreath(Canvas& c, Rgba leaf) {
  DrawLaurel(c, kHead + Vec2{0, 4}, kHeadSize * 1.02f, -kPi * 1.05f, -kPi * 0.56f, 3, leaf);
  DrawLaurel(c, kHead + Vec2{0, 4}, kHeadSize * 1.02f, kPi * 0.05f, -kPi * 0.44f, 3, leaf);
}

void LaurelWreath(Canvas& c) { Wreath(c, Hex(0x5A9A2A)); }
void WheatWreath(Canvas& c) { Wreath(c, Hex(0xE8B838)); }

void IvyWreath(Canvas& c) {
  Wreath(c, Hex(0x2E7A3A));
  // The berries come after the leaves and sit in a cluster on one side of the wreath, each with
  // its own outline.
  for (Vec2 at : {Vec2{-10, -7}, Vec2{-12, -4}, Vec2{-8, -4}, Vec2{-10, -1}}) {
    DrawToken(c, Circle{kHead + at, 2}, Look{Hex(0x7A2A9A), 0.6f, 0, 0.6f, true});
  }
}

void Tiara(Canvas& c) {
  // The band covers -0.85 pi to -0.15 pi, evenly about the top of the head, and ends above the
  // ears.
  const auto band = Arc{kHead + Vec2{0, 3}, kHeadSize * 0.95f, -kPi * 0.85f, -kPi * 0.15f, 2.2f};
  DrawToken(c, band, Look{Hex(0xF0C040), 0.8f, 0, 1, false});
  DrawToken(c, Circle{kHead + Vec2{3, -kHeadSize * 0.85f}, 2.6f}, Look{Hex(0xF8E0F0), 0.8f, 0, 1, true});
}

void Crescent(Canvas& c) {
  const Vec2 at = kHead + Vec2{2, -kHeadSize * 0.95f};
  DrawToken(c, Arc{kHead + Vec2{0, 3}, kHeadSize * 0.95f, -kPi * 0.85f, -kPi * 0.15f, 1.4f},
            Look{Hex(0xD8DCE8), 0.7f, 0, 0.8f, false});
  DrawGlow(c, Circle{at, 3}, Hex(0xC0D8FF), 4, 0.6f);
  // Taking away a smaller circle shifted by 2.5 units leaves the moon. It is 4 - 3.4 + 2.5 = 3.1
  // thick at its widest, on the side away from the shift, and open on the other.
  DrawToken(c, Circle{at, 4} - Circle{at + Vec2{2, -1.5f}, 3.4f}, Look{Hex(0xF0F4FF), 0.7f, 0, 0.6f, false});
}

void WingedHat(Canvas& c) {
  const Vec2 h = kHead;
  const auto brim = Ellipse{h + Vec2{0, -kHeadSize * 0.5f}, {kHeadSize * 1.5f, kHeadSize * 0.28f}};
  const auto crown = Ellipse{h + Vec2{-1, -kHeadSize * 0.8f}, {kHeadSize * 0.8f, kHeadSize * 0.55f}};
  // The wings are drawn before the hat, so the crown hides the point where their feathers meet.
  for (float side : {-1.f, 1.f}) {
    const Vec2 root = h + Vec2{side * kHeadSize * 0.55f, -kHeadSize * 0.85f};
    const auto wing = Capsule{root, root + Vec2{side * 8, -9}, 2.2f, 0.8f} |
                      Capsule{root, root + Vec2{side * 10, -5}, 2, 0.8f} |
                      Capsule{root, root + Vec2{side * 10, -1}, 1.8f, 0.8f};
    DrawToken(c, wing, Look{Hex(0xF8F8FF), 0.8f, 0, 0.8f, false});
  }
  DrawToken(c, brim | crown, Look{Hex(0x6A8ACA), 1, 0, 1.2f, true});
}

// Traces the outline from the lower left corner along the zigzag to the lower right one. `spikes`
// counts the notches and must not be zero, since it divides the width. With 3 there are seven
// points on the zigzag: four peaks, the outer two at the very edges, and three notches between
// them.
void Crown(Canvas& c, Rgba metal, int spikes, float height) {
  const Vec2 h = kHead + Vec2{0, -kHeadSize * 0.6f};
  std::vector<Vec2> pts{h + Vec2{-kHeadSize * 0.9f, 2}};
  for (int i = 0; i <= spikes * 2; ++i) {
    const float x = -kHeadSize * 0.9f + i * kHeadSize * 1.8f / (spikes * 2);
    pts.push_back(h + Vec2{x, i % 2 ? -height * 0.4f : -height});
  }
  pts.push_back(h + Vec2{kHeadSize * 0.9f, 2});
  DrawToken(c, Inflate(Polygon(pts), 0.5f), Look{metal, 1, 0, 1.2f, true, 0.6f});
  c.Fill(Circle{h + Vec2{0, -1}, 1.4f}, Hex(0xE02848));
}

void SeaCrown(Canvas& c) { Crown(c, Hex(0xF0C040), 3, 9); }
void IronCrown(Canvas& c) { Crown(c, Hex(0x6A6478), 4, 7); }

void Polos(Canvas& c) {
  const Vec2 h = kHead + Vec2{0, -kHeadSize * 0.85f};
  const auto polos = RoundBox{h, {kHeadSize * 0.8f, 4.5f}, 1.5f};
  DrawToken(c, polos, Look{Hex(0xF0C040), 1, 0, 1.2f, true});
  // The middle stone gets its own colour. Comparing floats for equality works here because the
  // values are literals that are never calculated with.
  for (float x : {-6.f, 0.f, 6.f}) c.Fill(Circle{h + Vec2{x, 0}, 1.5f}, x == 0 ? Hex(0x2AA0C0) : Hex(0xE02848));
}

// Paints the god from back to front in figure units, without caring where the view puts them, so
// the full figure and the portrait share it. The holding arm is last, after the attribute, so the
// fist lies over the shaft.
void DrawGod(Canvas& c, const God& g) {
  DrawBackHair(c, kHead, kHeadSize, g.head);
  // The far arm is slightly darker than the near one, which sets it back. Shoulder and hand are
  // 23.1 units apart and the bones reach 28, so the elbow bends.
  DrawArm(c, {37, 42}, kBackHand, 14, 1, 5, Darken(g.head.skin, 0.08f));
  DrawRobe(c, 38, 104, 15, 24, g.robe, g.trim);
  DrawPart(c, Circle{{36, 42}, 6} | Circle{{64, 42}, 6}, g.head.skin);
  // A chiton pinned at one shoulder, with a sash across the chest.
  DrawPart(c, Polygon{{{36, 38}, {60, 38}, {66, 44}, {64, 66}, {36, 66}}}, Lighten(g.robe, 0.08f));
  DrawPart(c, Capsule{{62, 40}, {38, 64}, 3}, g.trim);
  DrawToken(c, Circle{{62, 40}, 2.4f}, Look{Hex(0xFFD050), 0.8f, 0, 0.8f, false});
  if (g.armour) {
    // The view is saved because the cuirass has its own coordinates and everything after it goes
    // back to those of the body.
    const View body = c.view;
    constexpr float kFit = 0.6f;
    // Shrinks the cuirass to 0.6 and moves its point (50, 48) onto (50, 53) of the body: 50 - 30 +
    // 30 is 50, and 53 - 28.8 + 28.8 is 53.
    c.view = body.Inner({50 - 50 * kFit, 53 - 48 * kFit}, kFit);
    const CuirassParts cuirass;
    DrawToken(c, cuirass.All(), Look{Hex(0xC8843A), 2.5f, 0, 3, true});
    c.Fill(cuirass.leftPec | cuirass.rightPec | cuirass.belly, Hex(0x6A3A10));
    // Without this the belt, head, headgear and attribute would be drawn small and out of place.
    c.view = body;
  }
  // The belt covers the lower edge of the chest cloth, which ends at y 66, the belt's own middle.
  DrawPart(c, RoundBox{{50, 66}, {14, 2.2f}, 1}, g.trim);
  DrawHead(c, kHead, kHeadSize, g.head);
  g.headgear(c);
  g.attribute(c);
  DrawArm(c, {63, 42}, kHand, 14, -1, 5.6f, g.head.skin);
}

Picture Figure(const God& g) {
  Canvas c(kWidth, kHeight);
  constexpr float scale = 2.2f, drop = 22;  // the spear's tip stands above the head
  // Mirrors the figure to face left. A point x lands at 230 - 2.2 x, so the body's axis at 50
  // falls on 120, the middle of the canvas. Heights become (y + 22) * 2.2, which puts the feet at
  // 104 on 277, just inside the 280 pixels.
  c.view = {{kWidth - 10.f, drop * scale}, scale, true};
  // The ground shadow and the aura go down first, so the body stands in front of both.
  c.Fill(Ellipse{{50, 104}, {34, 4}}, WithAlpha(kBlack, 0.35f), 10);
  DrawGlow(c, Ellipse{{50, 56}, {24, 46}}, g.aura, 26, 0.35f);
  DrawGod(c, g);
  return c.Finish();
}

// Uses the same drawing as the full figure, so a change to a god shows in both pictures. The
// centre is set 3 units below that of the head. The lambda holds `g` by reference and must not be
// run after `g` is gone.
Picture PortraitOf(const God& g) {
  return MakePortrait([&g](Canvas& c) { DrawGod(c, g); }, kHead + Vec2{0, 3}, 1.65f, g.aura, true);
}

// The values follow the order of the fields: skin, hair, style, beard, female and mood inside the
// head, then robe, trim, aura, headgear, attribute and armour. Two neighbouring colours or flags
// can be swapped without an error from the compiler.
God Ares() {
  return {{kOlive, Hex(0x1E1410), Hair::Curly, true, false, Mood::Fierce},
          Hex(0xA01818),
          Hex(0xE0A030),
          Hex(0xE03020),
          AresHelmet,
          Spear,
          true};
}
// The armour flag is left out here and so stays false, which skips the cuirass.
God Apollon() {
  return {{kFair, Hex(0xF0C040), Hair::Curly, false, false, Mood::Calm},
          Hex(0xF4F0E4),
          Hex(0xE8B030),
          Hex(0xFFC030),
          LaurelWreath,
          Lyre};
}
God Aphrodite() {
  return {{kFair, Hex(0xF4B850), Hair::Long, false, true, Mood::Calm},
          Hex(0xF07AA8),
          Hex(0xFFE0A0),
          Hex(0xFF70B0),
          Tiara,
          Mirror};
}
// Shares the spear and the cuirass with Ares; the helmet differs only in its crest.
God Athena() {
  return {{kFair, Hex(0x5A3420), Hair::Long, false, true, Mood::Fierce},
          Hex(0x3A60B0),
          Hex(0xE8C060),
          Hex(0x90B8F0),
          AthenaHelmet,
          Spear,
          true};
}
God Dionysos() {
  return {{kOlive, Hex(0x2A1A30), Hair::Curly, false, false, Mood::Calm},
          Hex(0x7A2A8A),
          Hex(0x9AC040),
          Hex(0xA040C0),
          IvyWreath,
          Thyrsus};
}
God Artemis() {
  return {{kFair, Hex(0x8A4A1A), Hair::Bun, false, true, Mood::Fierce},
          Hex(0x3A8A4A),
          Hex(0xD8DCE8),
          Hex(0xB0D0FF),
          Crescent,
          Bow};
}
God Hermes() {
  return {{kOlive, Hex(0x6A3A1A), Hair::Curly, false, false, Mood::Calm},
          Hex(0xE8902A),
          Hex(0xF8E8C0),
          Hex(0x40C8D0),
          WingedHat,
          Caduceus};
}
God Demeter() {
  return {{kFair, Hex(0x9A5A2A), Hair::Long, false, true, Mood::Calm},
          Hex(0x6A9A3A),
          Hex(0xF0C040),
          Hex(0xC8D050),
          WheatWreath,
          WheatSheaf};
}
God Poseidon() {
  return {{kOlive, Hex(0x2A6A7A), Hair::Curly, true, false, Mood::Fierce},
          Hex(0x1A5A9A),
          Hex(0xF0C040),
          Hex(0x30B0D0),
          SeaCrown,
          Trident};
}
God Leah() {
  return {{kFair, Hex(0x2A1A14), Hair::Bun, false, true, Mood::Fierce},
          Hex(0x5A2A8A),
          Hex(0x2AA0A0),
          Hex(0x7A60E0),
          Polos,
          Sceptre};
}
// Has a skin colour of its own instead of one of the two shared ones, and is the only god with
// cropped hair.
God Kronos() {
  return {{Hex(0xC8A890), Hex(0xE8E8E8), Hair::Cropped, true, false, Mood::Fierce},
          Hex(0x2E2A3A),
          Hex(0x8A7AA0),
          Hex(0x6A3AA0),
          IronCrown,
          Scythe};
}

// The god's function is a template argument, so each instance is a plain function without
// parameters, which is what the table stores. The god is built anew at every call.
template <God (*Make)()>
Picture FigureOf() {
  return Figure(Make());
}
template <God (*Make)()>
Picture Portrait() {
  // The temporary God lives until the whole return expression is done, so the reference taken in
  // PortraitOf holds for the length of that call.
  return PortraitOf(Make());
}

// Every god appears twice, once as a figure and once as a portrait, so a new one needs two rows.
// The sizes must match what the maker draws: FigureOf uses kWidth and kHeight for its canvas. Only
// the figures carry kInBands.
constexpr PictureMaker kPictures[] = {
    {"god/Ares", FigureOf<Ares>, kWidth, kHeight, kInBands},
    {"god/Apollon", FigureOf<Apollon>, kWidth, kHeight, kInBands},
    {"god/Aphrodite", FigureOf<Aphrodite>, kWidth, kHeight, kInBands},
    {"god/Athena", FigureOf<Athena>, kWidth, kHeight, kInBands},
    {"god/Dionysos", FigureOf<Dionysos>, kWidth, kHeight, kInBands},
    {"god/Artemis", FigureOf<Artemis>, kWidth, kHeight, kInBands},
    {"god/Hermes", FigureOf<Hermes>, kWidth, kHeight, kInBands},
    {"god/Demeter", FigureOf<Demeter>, kWidth, kHeight, kInBands},
    {"god/Poseidon", FigureOf<Poseidon>, kWidth, kHeight, kInBands},
    {"god/Leah", FigureOf<Leah>, kWidth, kHeight, kInBands},
    {"god/Kronos", FigureOf<Kronos>, kWidth, kHeight, kInBands},
    {"portrait/Ares", Portrait<Ares>, kPortraitSize, kPortraitSize},
    {"portrait/Apollon", Portrait<Apollon>, kPortraitSize, kPortraitSize},
    {"portrait/Aphrodite", Portrait<Aphrodite>, kPortraitSize, kPortraitSize},
    {"portrait/Athena", Portrait<Athena>, kPortraitSize, kPortraitSize},
    {"portrait/Dionysos", Portrait<Dionysos>, kPortraitSize, kPortraitSize},
    {"portrait/Artemis", Portrait<Artemis>, kPortraitSize, kPortraitSize},
    {"portrait/Hermes", Portrait<Hermes>, kPortraitSize, kPortraitSize},
    {"portrait/Demeter", Portrait<Demeter>, kPortraitSize, kPortraitSize},
    {"portrait/Poseidon", Portrait<Poseidon>, kPortraitSize, kPortraitSize},
    {"portrait/Leah", Portrait<Leah>, kPortraitSize, kPortraitSize},
    {"portrait/Kronos", Portrait<Kronos>, kPortraitSize, kPortraitSize},
};

}  // namespace

// Hands out a view of the static table and copies nothing, so the caller may keep the span.
std::span<const PictureMaker> GodPictures() { return kPictures; }

}  // namespace art
