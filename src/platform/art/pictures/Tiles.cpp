// The board's cells and obstacles, the hint marker and the spark particles.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"

namespace art {

namespace {

constexpr int kCell = 80;
constexpr int kParticle = 32;
// The middle of the 100-unit frame in which the tiles and particles are drawn, whatever their size
// in pixels.
constexpr Vec2 kMid{50, 50};

Picture Background() {
  // Dark veined stone, a little translucent so the stage glows through the board.
  Canvas c = Square(kCell);
  const RoundBox cell{kMid, {48.5f, 48.5f}, 9};
  c.Fill(cell, [](Vec2 p) {
    // The noise bends diagonal waves by up to several radians. Only crests above 0.9 show as veins
    // below, so the threshold there sets how thick they are.
    const float vein = std::abs(std::sin((p.x + p.y) * 0.09f + Fbm(p * 0.05f, 3, 7) * 6));
    const Rgba deep = Mix(Hex(0x1A2446), Hex(0x2A3560), Fbm(p * 0.04f, 2, 3));
    return WithAlpha(Mix(deep, Hex(0x4A5A8A), Smoothstep(0.9f, 1.f, vein) * 0.5f), 0.82f);
  });
  c.Fill(Stroke(Inflate(cell, -2), 2), WithAlpha(Hex(0x8FA0D0), 0.28f));
  // The cell minus a copy of itself shifted down and right leaves a thin sliver along the top and
  // left edges, which reads as a lit rim.
  c.Fill(cell - Move(cell, {2, 3}), WithAlpha(kWhite, 0.1f), 2);
  return c.Finish();
}

Picture Breakable() {
  // A cracked sandstone slab under the piece.
  Canvas c = Square(kCell);
  const RoundBox slab{kMid, {47, 47}, 8};
  DrawToken(c, slab, Look{Hex(0xC9925A), 2, 0, 3, false});
  c.Fill(slab, [](Vec2 p) { return WithAlpha(Hex(0x5A3416), Fbm(p * 0.12f, 3, 11) * 0.35f); });
  const Rgba crack = Hex(0x3E220E);
  // Branches start at points of other lines: (33, 50) and (50, 54) on the main crack, (66, 44) on
  // a branch. Moving one of these points means changing it in both places, or the crack comes
  // apart.
  for (const auto& line :
       {std::vector<Vec2>{{8, 30}, {24, 36}, {33, 50}, {50, 54}, {62, 70}, {70, 92}},
        std::vector<Vec2>{{33, 50}, {28, 66}, {14, 76}}, std::vector<Vec2>{{50, 54}, {66, 44}, {78, 46}, {92, 36}},
        std::vector<Vec2>{{66, 44}, {64, 24}, {72, 8}}}) {
    // The pale copy goes down first, slightly lower and to the right, so that it shows only beside
    // the dark crack as a lit lip.
    c.Fill(Move(Chain(line, 1.4f, 0.6f), {0.8f, 1.2f}), WithAlpha(Hex(0xF5D6A8), 0.7f));
    c.Fill(Chain(line, 1.6f, 0.7f), crack);
  }
  return c.Finish();
}

Picture Lock() {
  // Two chains across the piece, held by a bronze padlock.
  Canvas c = Square(kCell);
  // The same level row of links is turned 45 degrees each way; the second chain lies over the
  // first.
  for (float turn : {kPi / 4, -kPi / 4}) {
    AnyOf<Stroked<Ellipse>> links;
    for (int i = -4; i <= 4; ++i) {
      // Even links are seen from the front and odd ones nearly edge-on. At 11 units apart and 15
      // long, neighbours overlap as if threaded.
      const bool flat = i % 2 == 0;
      links.parts.push_back(Stroke(Ellipse{{50 + i * 11.f, 50}, flat ? Vec2{7.5f, 4.5f} : Vec2{7.5f, 1.8f}}, 2.8f));
    }
    const auto chain = Turn(links, turn, kMid);
    c.Fill(Move(Inflate(chain, 1), {0, 2}), WithAlpha(kBlack, 0.45f), 3);
    c.Fill(Inflate(chain, 1.1f), Hex(0x2A2A30));
    // The gradient belongs to the cell rather than to the turned links, so both chains are lit
    // from the same side.
    c.Fill(chain, Linear{{30, 30}, {70, 70}, Steel()});
  }
  // Shrinks the padlock's 100 units to 34, from 33 to 67 across, which centres it on the crossing.
  // Anything drawn after this line is placed in the small frame too.
  c.view = c.view.Inner({33, 34}, 0.34f);
  DrawPadlock(c);
  return c.Finish();
}

Picture Ice() {
  // A block of clear ice filling the cell, with facets and frost.
  Canvas c = Square(kCell);
  const RoundBox block{kMid, {47, 47}, 10};
  // The colours stay partly transparent so that the piece frozen inside can be seen.
  c.Fill(block, Linear{{10, 6},
                       {90, 94},
                       Ramp{{0, Hex(0xE8FBFF, 0.92f)}, {0.5f, Hex(0x9ADCF2, 0.8f)}, {1, Hex(0x4FA6D6, 0.85f)}}});
  // Frost appears only where the noise passes 0.55, and reaches its full half strength at 0.8.
  c.Fill(block, [](Vec2 p) { return WithAlpha(kWhite, Smoothstep(0.55f, 0.8f, Fbm(p * 0.08f, 3, 21)) * 0.5f); });
  for (const Polygon& facet : {Polygon{{{12, 14}, {46, 10}, {30, 40}}}, Polygon{{{58, 62}, {88, 56}, {84, 88}}},
                               Polygon{{{52, 14}, {86, 12}, {88, 44}, {64, 34}}}}) {
    c.Fill(facet, WithAlpha(kWhite, 0.28f), 2);
  }
  // The cracks meet at (46, 52) and run to facet corners at (30, 40), (58, 62) and (64, 34), so
  // these points must move together with the facets.
  for (const auto& line : {std::vector<Vec2>{{30, 40}, {46, 52}, {58, 62}},
                           std::vector<Vec2>{{46, 52}, {40, 72}, {26, 84}}, std::vector<Vec2>{{46, 52}, {64, 34}}}) {
    c.Fill(Chain(line, 1.1f, 0.5f), WithAlpha(kWhite, 0.85f));
  }
  c.Fill(Stroke(Inflate(block, -1.5f), 3), WithAlpha(kWhite, 0.7f), 1.5f);
  c.Fill(Stroke(block, 1.6f), Hex(0x2E7EB0));
  return c.Finish();
}

Picture Hint() {
  // A golden ring with four arrowheads pointing in at the piece to move.
  Canvas c = Square(kCell);
  const auto ring = Stroke(Circle{kMid, 38}, 4);
  DrawGlow(c, ring, Hex(0xFFC040), 8, 0.9f);
  c.Fill(Inflate(ring, 1.2f), Hex(0x6A4008));
  c.Fill(ring, Linear{{0, 10}, {0, 90}, Gold()});
  for (int i = 0; i < 4; ++i) {
    const float a = i * kPi / 2 + kPi / 4;
    // The tip is nearer the centre than the back, 30 against 44, so each arrowhead points inwards
    // along a diagonal and straddles the ring at 38.
    const Vec2 tip = kMid + Polar(a, 30), back = kMid + Polar(a, 44);
    const Vec2 side = Polar(a + kPi / 2, 6);
    const Polygon arrow{{tip, back + side, back - side}};
    c.Fill(Inflate(arrow, 1.2f), Hex(0x6A4008));
    c.Fill(arrow, Hex(0xFFF0B0));
  }
  return c.Finish();
}

Picture Particle(Rgba colour) {
  Canvas c = Square(kParticle);
  // At radius 34 the ramp still has about a quarter of full opacity; the soft edge of 6 finishes
  // the fade.
  c.Fill(Circle{kMid, 34},
         Radial{kMid, 50,
                Ramp{{0, WithAlpha(colour, 0.9f)}, {0.45f, WithAlpha(colour, 0.45f)}, {1, WithAlpha(colour, 0)}}},
         6);
  c.Fill(Star(kMid, 4, 44, 7), WithAlpha(Lighten(colour, 0.5f), 0.9f), 2, 1, Blend::Add);
  c.Fill(Circle{kMid, 12}, Radial{kMid, 12, Ramp{kWhite, WithAlpha(Lighten(colour, 0.6f), 0)}}, 3);
  return c.Finish();
}

// The table holds functions without arguments, so each colour needs a small maker of its own.
Picture ParticleRed() { return Particle(Hex(0xFF3A5A)); }
Picture ParticleBlue() { return Particle(Hex(0x3AA0FF)); }
Picture ParticleGreen() { return Particle(Hex(0x4AE05A)); }
Picture ParticleGold() { return Particle(Hex(0xFFC030)); }

// Each size must match the Square its maker draws on.
constexpr PictureMaker kPictures[] = {
    {"tile/background", Background, kCell, kCell},
    {"tile/breakable", Breakable, kCell, kCell},
    {"tile/lock", Lock, kCell, kCell},
    {"tile/ice", Ice, kCell, kCell},
    {"hint", Hint, kCell, kCell},
    {"particle/red", ParticleRed, kParticle, kParticle},
    {"particle/blue", ParticleBlue, kParticle, kParticle},
    {"particle/green", ParticleGreen, kParticle, kParticle},
    {"particle/gold", ParticleGold, kParticle, kParticle},
};

}  // namespace

// Hands out a view of the static table, with nothing copied or to be freed.
std::span<const PictureMaker> TilePictures() { return kPictures; }

}  // namespace art
