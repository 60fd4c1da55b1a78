// Menu and battle interface: stars, bars, the attack timer, panels, buttons, the map's level
// buttons and the tutorial's pointing hand.
#include "platform/art/pictures/Catalogue.h"
#include "platform/art/pictures/Drawings.h"

namespace art {

namespace {

constexpr int kMark = 64;  // stars and the padlock
constexpr int kDisc = 96;  // the timer and the round button
constexpr int kNode = 120, kFinger = 100, kWhiteSquare = 4;
constexpr int kPanelWidth = 640, kPanelHeight = 400;
constexpr int kVeilWidth = 180, kVeilHeight = 320;
constexpr int kButtonWidth = 280, kButtonHeight = 96;

Picture StarLit() {
  Canvas c = Square(kMark);
  DrawStar(c, true);
  return c.Finish();
}

Picture StarEmpty() {
  Canvas c = Square(kMark);
  DrawStar(c, false);
  return c.Finish();
}

// The same padlock that the board's lock tile draws at about a third of its frame, here filling
// the whole picture.
Picture Lock() {
  Canvas c = Square(kMark);
  DrawPadlock(c);
  return c.Finish();
}

// Bars are 320 × 44 frames; the fills are 304 × 28 and sit 8 pixels in from the frame's corner.
constexpr int kBarWidth = 320, kBarHeight = 44, kFillInset = 8;
// Comes to 304 by 28, the size of the opening that BarFrame writes out in plain numbers. A change
// to the inset has to be made there too.
constexpr int kFillWidth = kBarWidth - 2 * kFillInset, kFillHeight = kBarHeight - 2 * kFillInset;

Picture BarFrame() {
  Canvas c(kBarWidth, kBarHeight);
  const RoundBox outer{{160, 22}, {158, 20}, 14};
  // Spans 8 to 312 across and 8 to 36 down, which is where a fill lands when placed at kFillInset.
  const RoundBox inner{{160, 22}, {152, 14}, 9};
  c.Fill(Move(outer, {0, 2}), WithAlpha(kBlack, 0.4f), 4);
  // Only the ring between the two boxes is bronze. The opening keeps nothing but the translucent
  // shadow painted before it.
  c.Fill(outer - inner, Linear{{0, 2}, {0, 42}, Bronze()});
  c.Fill(Stroke(outer, 1.5f), Hex(0x3A1E08));
  c.Fill(Stroke(inner, 1.5f), Hex(0x3A1E08));
  c.Fill(Stroke(Inflate(outer, -2.5f), 1), WithAlpha(Hex(0xFFE8B0), 0.5f));
  for (float x : {6.f, 314.f}) DrawToken(c, Circle{{x, 22}, 5}, Look{Hex(0xFFD060), 1.2f, 0, 1.2f, true});
  return c.Finish();
}

// Shared by the four bars, which differ only in colour. The shape has square corners and covers
// the whole canvas, edge to edge.
Picture BarFill(Rgba colour) {
  Canvas c(kFillWidth, kFillHeight);
  const RoundBox fill{{152, 14}, {152, 14}, 0};
  c.Fill(fill, Linear{{0, 0}, {0, 28}, Ramp{{0, Lighten(colour, 0.45f)}, {0.45f, colour}, {1, Darken(colour, 0.45f)}}});
  // Slanted stripes, 24 pixels apart.
  c.Fill(fill, [](Vec2 p) {
    // Half of each 24-pixel period is striped. Adding y / 2 slants the stripes, by 14 pixels over
    // the bar's height.
    const float u = std::fmod(p.x + p.y * 0.5f, 24.f);
    // The clamp softens both edges of a stripe over half a pixel: u = 0 gives half strength, u = 6
    // full strength, and from 12 on there is none.
    return WithAlpha(kWhite, 0.12f * Clamp01(std::min(u, 12 - u) + 0.5f) * (u < 12));
  });
  c.Fill(RoundBox{{152, 6}, {148, 3}, 3}, WithAlpha(kWhite, 0.45f), 2);
  return c.Finish();
}

Picture BarHp() { return BarFill(Hex(0xE0282E)); }
Picture BarArmor() { return BarFill(Hex(0x4A8AE0)); }
Picture BarXp() { return BarFill(Hex(0x3CC060)); }
Picture BarForge() { return BarFill(Hex(0xFF8A1A)); }

Picture Timer() {
  // A round fiery disc the battle empties as the enemy's attack draws near, with an hourglass.
  Canvas c = Square(kDisc);
  const Circle disc{{50, 50}, 44};
  // The bright centre sits up and to the left of the disc's own, so the disc looks rounded and lit
  // from that side.
  c.Fill(disc, Radial{{44, 40}, 56, Ramp{{0, Hex(0xFFD060)}, {0.5f, Hex(0xF06A18)}, {1, Hex(0xA01E0E)}}});
  c.Fill(Stroke(Circle{{50, 50}, 38}, 2), WithAlpha(Hex(0x5A1008), 0.5f));
  // Six points with a waist only 4 units wide, between x = 48 and 52. The glass is then joined
  // with its two end caps, so that the emblem gets one outline round them all.
  const auto glass = Polygon{{{36, 26}, {64, 26}, {52, 50}, {64, 74}, {36, 74}, {48, 50}}};
  DrawEmblem(c, Inflate(glass, 1.5f) | RoundBox{{50, 25}, {17, 3}, 2} | RoundBox{{50, 75}, {17, 3}, 2}, Hex(0xFFF4D8),
             Hex(0x6A1808), 2.5f);
  c.Fill(Polygon{{{41, 70}, {59, 70}, {50, 60}}}, Hex(0xE8A040));
  c.Fill(Stroke(disc, 2), Hex(0x5A1008));
  return c.Finish();
}

// A band of the Greek key along a line from `from`, `cells` squares of side s, on either side.
AnyOf<Capsule> Meander(Vec2 from, Vec2 along, Vec2 across, float s, int cells) {
  AnyOf<Capsule> key;
  const auto at = [&](float u, float v) { return from + along * u + across * v; };
  const float w = s * 0.07f;
  for (int i = 0; i < cells; ++i) {
    const float x = i * s;
    // Each cell is one unbroken line: along the outer edge, down, along the base, then winding
    // inwards. Its first point, (x + s, s), is the second point of the next cell, which links the
    // cells into a continuous key. With s = 14 the line ends at (7, 5.25) inside the first cell.
    const std::vector<Vec2> pts{at(x + s, s),
                                at(x, s),
                                at(x, 0),
                                at(x + 0.75f * s, 0),
                                at(x + 0.75f * s, 0.75f * s),
                                at(x + 0.25f * s, 0.75f * s),
                                at(x + 0.25f * s, 0.375f * s),
                                at(x + 0.5f * s, 0.375f * s)};
    // Joins neighbouring points, so the eight points of a cell give seven strokes.
    for (size_t k = 0; k + 1 < pts.size(); ++k) key.parts.emplace_back(pts[k], pts[k + 1], w);
  }
  return key;
}

Picture Panel() {
  // Veined marble framed in bronze, with a Greek key round the edge.
  constexpr float w = kPanelWidth, h = kPanelHeight;
  Canvas c{kPanelWidth, kPanelHeight};
  // The 6 pixels left free on each side make room for the outline and part of the soft shadow.
  const RoundBox outer{{w / 2, h / 2}, {w / 2 - 6, h / 2 - 6}, 26};
  // Set 20 pixels further in than `outer`, which is the width of the bronze frame.
  const RoundBox face = RoundBox{{w / 2, h / 2}, {w / 2 - 26, h / 2 - 26}, 12};
  c.Fill(Move(outer, {0, 5}), WithAlpha(kBlack, 0.45f), 12);
  c.Fill(outer - face, Linear{{0, 0}, {w, h}, Bronze()});
  c.Fill(Stroke(outer, 2), Hex(0x3A1E08));
  c.Fill(Stroke(Inflate(outer, -3), 1.5f), WithAlpha(Hex(0xFFE8B0), 0.6f));
  // Veins follow where a warped noise field crosses its middle value.
  const auto marble = [](Vec2 p) {
    // The two noise fields use different seeds, so the shift across is not tied to the shift down
    // and the veins wander instead of sliding along one diagonal.
    const Vec2 warp{Fbm(p * 0.01f, 2, 5) * 60, Fbm(p * 0.01f, 2, 6) * 60};
    const float n = Fbm((p + warp) * 0.006f, 4, 31);
    // Strongest where the noise is exactly 0.5 and gone 0.03 away from it; at 0.515 the vein is at
    // half strength. The finer veins on the next line use half that width.
    const float vein = 1 - Smoothstep(0, 0.03f, std::abs(n - 0.5f));
    const float fine = 1 - Smoothstep(0, 0.015f, std::abs(Fbm((p + warp) * 0.013f, 3, 37) - 0.5f));
    const Rgba base = Mix(Hex(0xFBF7EE), Hex(0xE6DDCB), Clamp01(p.y / 400));
    return Mix(base, Hex(0xB8AC98), vein * 0.3f + fine * 0.14f);
  };
  c.Fill(face, Sampled(marble, face.Bounds(), 3));
  c.Fill(Stroke(face, 2.5f), Hex(0x6A4018));
  const float s = 14;
  const Rgba ink = WithAlpha(Hex(0xB07A3A), 0.75f);
  // All four bands go into one field and are inked in a single fill, so the translucent ink keeps
  // an even tone where strokes touch.
  Field key({0, 0, w, h}, 1, 2);
  // Cutting the count down to a whole number keeps a band from passing its end: 544 / 14 gives 38
  // cells, which end at x = 580, and 300 / 14 gives 21, which end at y = 344. In each band
  // `across` points towards the middle of the panel.
  for (const auto& band : {Meander({48, 36}, {1, 0}, {0, 1}, s, int((w - 96) / s)),
                           Meander({48, h - 36}, {1, 0}, {0, -1}, s, int((w - 96) / s)),
                           Meander({36, 50}, {0, 1}, {1, 0}, s, int((h - 100) / s)),
                           Meander({w - 36, 50}, {0, 1}, {-1, 0}, s, int((h - 100) / s))}) {
    for (const Capsule& part : band.parts) key.Add(part);
  }
  // Only the band round the edge holds the key; telling the fill so lets it skip the middle.
  c.Fill(Stroke(RoundBox{{w / 2, h / 2}, {w / 2 - 42, h / 2 - 42}, 0}, 20) & key, ink);
  // The studs come last, to sit on top of the bronze at the four corners.
  for (Vec2 corner : {Vec2{20, 20}, Vec2{w - 20, 20}, Vec2{20, h - 20}, Vec2{w - 20, h - 20}}) {
    DrawToken(c, Circle{corner, 8}, Look{Hex(0xFFC850), 1.5f, 0, 1.5f, true});
  }
  return c.Finish();
}

Picture PanelDark() {
  // A dimming veil for behind panels, darker at the edges; it is stretched over the screen.
  constexpr int w = kVeilWidth, h = kVeilHeight;
  Canvas c(w, h);
  // The corners are about 184 pixels from the centre, just inside the radius of 190, so the veil
  // comes close to its darkest value there and nowhere reaches the end of the ramp sooner.
  c.Fill(c.Everything(), Radial{{w / 2.f, h / 2.f}, 190, Ramp{{0, Hex(0x0A0612, 0.55f)}, {1, Hex(0x0A0612, 0.85f)}}});
  return c.Finish();
}

enum class ButtonState { Up, Pressed, Disabled };

// Draws the three looks of a button on canvases of one size, so one can replace another without
// the button jumping. A disabled button keeps the raised shape and changes only its colour.
Picture Button(ButtonState state) {
  constexpr float w = kButtonWidth, h = kButtonHeight;
  Canvas c{kButtonWidth, kButtonHeight};
  const bool down = state == ButtonState::Pressed;
  // Raised, the face ends at y = 80, with a darker lip showing below it down to 86. Pressed, the
  // face moves down 3 pixels to 83 and the lip is left out, so the button seems to sink.
  const RoundBox body{{w / 2, h / 2 - 4 + (down ? 3 : 0)}, {w / 2 - 8, h / 2 - 12}, 30};
  Rgba base = Hex(0xE8A830);
  if (down) base = Darken(base, 0.15f);
  // Greyed after the base colour is chosen and before anything is painted, so the lip, the face
  // and the inner line all lose their colour together.
  if (state == ButtonState::Disabled) base = Greyed(base, 0.85f);
  if (!down) c.Fill(Move(body, {0, 6}), Darken(base, 0.6f));
  DrawToken(c, body, Look{base, 3, down ? 1.f : 3.f, 4, !down, 0.65f});
  c.Fill(Stroke(Inflate(body, -7), 1.6f), WithAlpha(Lighten(base, 0.6f), 0.55f));
  return c.Finish();
}

Picture ButtonUp() { return Button(ButtonState::Up); }
Picture ButtonPressed() { return Button(ButtonState::Pressed); }
Picture ButtonDisabled() { return Button(ButtonState::Disabled); }

Picture ButtonRound() {
  Canvas c = Square(kDisc);
  DrawToken(c, Circle{{50, 47}, 40}, Look{Hex(0xD8963A), 3.5f, 4, 4, true, 0.65f});
  c.Fill(Stroke(Circle{{50, 47}, 33}, 1.8f), WithAlpha(Hex(0xFFE0A0), 0.5f));
  return c.Finish();
}

Picture MapNode() {
  // A marble medallion ringed with gold and laurel; the level's number is written over it.
  Canvas c = Square(kNode);
  const Vec2 mid{50, 48};
  c.Fill(Move(Circle{mid, 44}, {0, 4}), WithAlpha(kBlack, 0.45f), 6);
  c.Fill(Circle{mid, 44}, Linear{{10, 4}, {90, 92}, Gold()});
  c.Fill(Stroke(Circle{mid, 44}, 2), Hex(0x5A300A));
  c.Fill(Circle{mid, 33}, Radial{{44, 38}, 44, Marble()});
  c.Fill(Stroke(Circle{mid, 33}, 2), Hex(0x8A5A1A));
  // The branches mirror each other: both start near the bottom, at 0.55π and 0.45π, and climb one
  // side each. Their radius of 38.5 is midway between the marble's 33 and the rim's 44, which
  // keeps them centred on the gold ring.
  DrawLaurel(c, mid, 38.5f, kPi * 0.55f, kPi * 1.35f, 7, Hex(0x4A8A2A));
  DrawLaurel(c, mid, 38.5f, kPi * 0.45f, -kPi * 0.35f, 7, Hex(0x4A8A2A));
  c.Fill(Ellipse{mid + Vec2{-8, -14}, {16, 8}}, WithAlpha(kWhite, 0.5f), 3);
  return c.Finish();
}

Picture Finger() {
  // The tutorial's hand; the tip of the index finger is near the top left corner.
  Canvas c(kFinger, kFinger);
  // The hand is drawn larger than the picture, with its sleeve reaching y = 125 before the turn,
  // so the view scales it down to 0.8 and shifts it.
  c.view = {{-8, -4}, 0.8f, false};
  // Every part is turned by the same angle about the same point, so the hand stays in one piece.
  // The rounded end of the index finger moves from (50, 6) to about (22, 14), up and to the left.
  const auto turn = [](auto s) { return Turn(std::move(s), -0.55f, Vec2{50, 60}); };
  const auto index = turn(Capsule{{50, 6}, {50, 60}, 8});
  const auto knuckles =
      turn(Capsule{{62, 52}, {62, 70}, 8} | Capsule{{76, 56}, {76, 74}, 7.5f} | Capsule{{89, 62}, {89, 78}, 6.5f});
  const auto palm = turn(RoundBox{{68, 82}, {26, 24}, 14});
  const auto thumb = turn(Capsule{{42, 78}, {30, 62}, 8});
  const auto sleeve = turn(RoundBox{{70, 116}, {24, 9}, 4});
  // United into one shape before drawing, so that the outline runs round the whole hand and not
  // round each finger.
  const auto hand = index | knuckles | palm | thumb;
  c.Fill(Move(Inflate(hand | sleeve, 3), {2, 4}), WithAlpha(kBlack, 0.35f), 6);
  DrawToken(c, hand, Look{Hex(0xFFFFFF), 3, 0, 3, true, 0.75f});
  c.Fill(turn(Capsule{{50, 12}, {50, 16}, 5}), WithAlpha(Hex(0xF0C8C0), 0.8f));
  // Drawn after the hand, so that the cuff covers the lower end of the palm.
  DrawToken(c, sleeve, Look{Hex(0x3A6AD0), 3, 0, 2.5f, false});
  return c.Finish();
}

// Filled directly, without a canvas: 16 pixels with every byte at its maximum, so they are opaque
// white in whatever order the channels are stored.
Picture White() {
  return Picture{kWhiteSquare, kWhiteSquare, std::vector<uint32_t>(kWhiteSquare * kWhiteSquare, 0xFFFFFFFFu)};
}

// Each size must agree with the canvas its maker creates. The fields are filled by position, so
// "panel/dark" has to spell out !kSolid before it can give kSampledToSize.
constexpr PictureMaker kPictures[] = {
    {"star", StarLit, kMark, kMark},
    {"star/empty", StarEmpty, kMark, kMark},
    {"lock", Lock, kMark, kMark},
    {"bar/frame", BarFrame, kBarWidth, kBarHeight},
    {"bar/hp", BarHp, kFillWidth, kFillHeight},
    {"bar/armor", BarArmor, kFillWidth, kFillHeight},
    {"bar/xp", BarXp, kFillWidth, kFillHeight},
    {"bar/forge", BarForge, kFillWidth, kFillHeight},
    {"timer", Timer, kDisc, kDisc},
    {"panel", Panel, kPanelWidth, kPanelHeight, kInBands},
    {"panel/dark", PanelDark, kVeilWidth, kVeilHeight, kInBands, !kSolid, kSampledToSize},
    {"button", ButtonUp, kButtonWidth, kButtonHeight},
    {"button/pressed", ButtonPressed, kButtonWidth, kButtonHeight},
    {"button/disabled", ButtonDisabled, kButtonWidth, kButtonHeight},
    {"button/round", ButtonRound, kDisc, kDisc},
    {"finger", Finger, kFinger, kFinger},
    {"map/node", MapNode, kNode, kNode},
    {"white", White, kWhiteSquare, kWhiteSquare},
};

}  // namespace

// The table is static, so callers may keep the span as long as they like.
std::span<const PictureMaker> UiPictures() { return kPictures; }

}  // namespace art
