// The hero's weapons and armour as parts in a 100-unit box centred on (50, 50), pointing up. The
// pieces draw them as one-colour emblems, the items in their own materials.
#pragma once

#include "platform/art/pictures/Common.h"

namespace art {

// Smaller y is higher: the tip is at y = 8 and the pommel ends near y = 91.
struct SwordParts {
  Polygon blade{{{50, 8}, {55.5f, 20}, {57.5f, 40}, {55.5f, 61}, {44.5f, 61}, {42.5f, 40}, {44.5f, 20}}};
  RoundBox guard{{50, 64.5f}, {16, 3.8f}, 3};
  Capsule grip{{50, 68}, {50, 81}, 3.8f};
  Circle pommel{{50, 85.5f}, 5.2f};
  auto All() const { return blade | guard | grip | pommel; }
};

struct KunaiParts {
  Polygon blade{{{50, 8}, {60.5f, 33}, {54, 44}, {46, 44}, {39.5f, 33}}};
  Capsule grip{{50, 44}, {50, 74}, 4};
  Stroked<Circle> ring{Circle{{50, 82.5f}, 6.5f}, 4};
  auto All() const { return blade | grip | ring; }
};

struct KnuckleParts {
  AnyOf<Stroked<Circle>> rings;
  RoundBox grip{{50, 63}, {23, 8}, 8};
  KnuckleParts() {
    // Centres 14 apart with radius 7.2 make neighbouring circles cross (7.2 + 7.2 = 14.4), so the
    // four rings join into one piece.
    for (float x : {29.f, 43.f, 57.f, 71.f}) rings.parts.push_back(Stroke(Circle{{x, 41}, 7.2f}, 5));
  }
  auto All() const { return rings | grip; }
};

struct FanParts {
  static constexpr Vec2 kPivot{50, 76};
  // With y growing downwards, negative angles point up: the fan opens about 2.5 radians, centred
  // on straight up.
  static constexpr float kFrom = -kPi + 0.32f, kTo = -0.32f;
  AnyOf<Circle> scallops;
  AnyOf<Capsule> ribs;
  Capsule handle{kPivot, {50, 92}, 4.5f};
  Circle rivet{kPivot, 4.5f};
  FanParts() {
    for (int i = 0; i <= 8; ++i) {
      const float a = Mix(kFrom, kTo, i / 8.f);
      // Eight steps of about 0.31 radians put neighbours about 11.5 apart at radius 37, less than
      // their diameter of 17, so the edge has no gaps.
      scallops.parts.push_back(Circle{kPivot + Polar(a, 37), 8.5f});
      ribs.parts.emplace_back(kPivot, kPivot + Polar(a, 38), 1.6f, 1.1f);
    }
  }
  auto Leaf() const { return Sector(kPivot, 38, kFrom, kTo) | scallops; }
  // The ribs and rivet lie within this outline, so adding them would not change it.
  auto All() const { return Leaf() | handle; }
};

struct CuirassParts {
  // The circle reaches down to y = 27 and cuts the neckline out of the top edge.
  Difference<Polygon, Circle> body{
      Polygon{{{28, 26}, {42, 20}, {58, 20}, {72, 26}, {70, 50}, {63, 76}, {37, 76}, {30, 50}}}, Circle{{50, 17}, 10}};
  Arc leftPec{{40, 34}, 12, 0.5f, 2.4f, 2.2f};
  // Mirrors leftPec about x = 50: its angles are pi - 2.4 and pi - 0.5.
  Arc rightPec{{60, 34}, 12, 0.74f, 2.64f, 2.2f};
  Capsule belly{{50, 52}, {50, 68}, 1.1f};
  auto All() const { return body; }
};

struct TurtleShellParts {
  Ellipse shell{{50, 52}, {41, 31}};
  Stroked<Polygon> centre{Regular({50, 51}, 6, 11.5f, 0), 2.4f};
  AnyOf<Capsule> seams;
  TurtleShellParts() {
    for (int i = 0; i < 6; ++i) {
      const float a = i * kPi / 3;
      // Each seam ends on a 40 by 30 ellipse, just inside the shell's rim.
      seams.parts.emplace_back(Vec2{50, 51} + Polar(a, 11.5f), Vec2{50, 51} + Vec2{std::cos(a) * 40, std::sin(a) * 30},
                               1.2f);
    }
  }
  auto All() const { return shell; }
};

}  // namespace art
