#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/Painter.h"

namespace {

struct Rgb {
  int r, g, b;
};

struct Box {
  int left, top, right, bottom;
};

// A software canvas of any size with the painter the window uses: blitting plain pictures
// straight onto its surface, as a software renderer's painter does, or drawing everything
// through the renderer, as with any other renderer.
class Canvas {
 public:
  Canvas(int w, int h, bool direct = true) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    sdl::Painter::SurfaceSource target;
    if (direct) target = [this] { return surface_; };
    painter_ = std::make_unique<sdl::Painter>(renderer_, &log, target);
  }
  ~Canvas() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void Paint(const engine::DrawList& frame, sdl::Viewport view = {}) {
    painter_->Paint(frame, view);
    SDL_RenderFlush(renderer_);
  }
  bool Keeps(const std::string& picture) const { return painter_->Keeps(picture); }
  Rgb At(int x, int y) const {
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  bool Lit(int x, int y) const { return At(x, y).g > 128; }
  // Marks a pixel red behind the painter's back: it stays so until a paint draws over it.
  void Mark(int x, int y) { static_cast<Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] = 0xFFFF0000; }
  // The first pixel where the two differ, or -1 when they are the same.
  long FirstDifference(const Canvas& other) const {
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        Rgb a = At(x, y), b = other.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return static_cast<long>(y) * surface_->w + x;
      }
    return -1;
  }
  // The largest difference of one channel between the two.
  int LargestDifference(const Canvas& other) const {
    int largest = 0;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        Rgb a = At(x, y), b = other.At(x, y);
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    return largest;
  }
  // The box around every pixel brighter than the black background.
  Box Ink() const {
    int left = surface_->w, top = surface_->h, right = -1, bottom = -1;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x)
        if (At(x, y).g > 64) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return {left, top, right, bottom};
  }
  engine::Log log;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<sdl::Painter> painter_;
};

engine::DrawCommand Square(engine::FillMethod fill = engine::FillMethod::None, float amount = 1) {
  engine::DrawCommand cmd;
  cmd.picture = "white";
  cmd.dest = {100, 100, 400, 400};
  cmd.fill = fill;
  cmd.fillAmount = amount;
  return cmd;
}

engine::DrawList Frame(std::vector<engine::DrawCommand> commands) {
  engine::DrawList list;
  list.background = engine::colors::black;
  list.commands = std::move(commands);
  return list;
}

}  // namespace

TEST(Painter, FillsShowTheRightPartOfThePicture) {
  struct Probe {
    int x, y;
    bool lit;
  };
  struct Case {
    const char* what;
    engine::DrawCommand cmd;
    std::vector<Probe> probes;
  };
  auto turned = [](engine::DrawCommand cmd, float degrees) {
    cmd.rotation = degrees;
    return cmd;
  };
  const Case cases[] = {
      {"whole", Square(), {{110, 110, true}, {490, 490, true}, {90, 300, false}}},
      {"horizontal half, from the left",
       Square(engine::FillMethod::Horizontal, 0.5f),
       {{150, 300, true}, {450, 300, false}}},
      {"vertical quarter, from the bottom",
       Square(engine::FillMethod::Vertical, 0.25f),
       {{300, 480, true}, {300, 380, false}, {300, 150, false}}},
      {"radial quarter, clockwise from the bottom",
       Square(engine::FillMethod::Radial360, 0.25f),
       {{150, 450, true}, {450, 450, false}, {150, 150, false}, {450, 150, false}}},
      {"radial half",
       Square(engine::FillMethod::Radial360, 0.5f),
       {{150, 150, true}, {150, 450, true}, {450, 150, false}, {450, 450, false}}},
      {"radial three quarters", Square(engine::FillMethod::Radial360, 0.75f), {{450, 150, true}, {450, 450, false}}},
      {"empty bar", Square(engine::FillMethod::Horizontal, 0), {{150, 300, false}}},
      {"half bar turned a quarter counter-clockwise",
       turned(Square(engine::FillMethod::Horizontal, 0.5f), 90),
       {{300, 450, true}, {300, 150, false}}},
  };
  for (bool direct : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (direct ? ", blitted" : ", through the renderer"));
      Canvas canvas(720, 1280, direct);
      // From the second paint on, a copy made at the drawn size is blitted.
      for (int paint = 0; paint < 3; ++paint) {
        canvas.Paint(Frame({c.cmd}));
        for (const Probe& p : c.probes) EXPECT_EQ(canvas.Lit(p.x, p.y), p.lit) << "at " << p.x << ", " << p.y;
      }
    }
}

// Blitted row by row, a radial fill covers what the renderer's fan of triangles covers, but for
// a few pixels along its edges; tinted and faded as well.
TEST(Painter, BlittedRadialFillsMatchTheRenderersFan) {
  for (float amount : {0.1f, 0.3f, 0.5f, 0.7f, 0.95f}) {
    SCOPED_TRACE(amount);
    auto cmd = Square(engine::FillMethod::Radial360, amount);
    cmd.color = {0.4f, 1, 0.6f, 0.8f};
    Canvas blitted(720, 1280, true), rendered(720, 1280, false);
    for (int paint = 0; paint < 3; ++paint) {
      blitted.Paint(Frame({cmd}));
      rendered.Paint(Frame({cmd}));
    }
    int differ = 0, lit = 0;
    for (int y = 90; y < 510; ++y)
      for (int x = 90; x < 510; ++x) {
        lit += rendered.Lit(x, y);
        Rgb a = blitted.At(x, y), b = rendered.At(x, y);
        differ += std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3;
      }
    EXPECT_GT(lit, 400 * 400 / 12) << "a tenth of a turn of a square shows a twelfth of it or more";
    EXPECT_LT(differ, 2 * 400) << "more than a pixel along each of the fan's two edges";
  }
}

TEST(Painter, TintAndAlphaColourThePicture) {
  Canvas canvas(720, 1280);
  canvas.Paint(Frame({Square()}));  // the untinted picture, drawn first, leaves no trace
  auto red = Square();
  red.color = {1, 0, 0, 1};
  auto faint = Square();
  faint.dest = {100, 600, 400, 400};
  faint.color = {1, 1, 1, 0.5f};
  auto gone = Square();
  gone.dest = {0, 0, 720, 1280};
  gone.color = {0, 0, 1, 0};  // faded out: draws nothing
  canvas.Paint(Frame({red, faint, gone}));
  Rgb r = canvas.At(300, 300), f = canvas.At(300, 800);
  EXPECT_EQ(r.r, 255);
  EXPECT_EQ(r.g, 0);
  EXPECT_EQ(r.b, 0);
  EXPECT_NEAR(f.g, 128, 3);
  EXPECT_EQ(canvas.At(650, 50).b, 0);
}

TEST(Painter, LetterboxesTheLogicalScreenAndKeepsDrawingOutOfTheBars) {
  Canvas canvas(1000, 1000);  // wider than the portrait screen: bars left and right
  sdl::Viewport view = sdl::Viewport::Fit(1000, 1000);
  auto everywhere = Square();
  everywhere.dest = {-200, -200, 1120, 1680};
  engine::DrawList frame = Frame({everywhere});
  canvas.Paint(frame, view);
  Box ink = canvas.Ink();
  EXPECT_NEAR(ink.left, 219, 1);
  EXPECT_NEAR(ink.right, 780, 1);
  EXPECT_EQ(ink.top, 0);
  EXPECT_EQ(ink.bottom, 999);
  EXPECT_FALSE(canvas.Lit(100, 500)) << "the bar stays black";
}

TEST(Painter, UnknownPicturesShowThePlaceholder) {
  Canvas canvas(720, 1280);
  auto missing = Square();
  missing.picture = "no/such/picture";
  canvas.Paint(Frame({missing}));
  bool magenta = false;
  for (int x = 100; x < 500 && !magenta; x += 7) {
    Rgb c = canvas.At(x, 350);
    magenta = c.r > 200 && c.g < 60 && c.b > 200;
  }
  EXPECT_TRUE(magenta);
}

TEST(Painter, TextSitsInItsRectAsAlignedAndWrapsWhenTooLong) {
  auto text = [](engine::TextAlign align, std::string s, float width) {
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::Text;
    cmd.text = std::move(s);
    cmd.fontSize = 30;
    cmd.align = align;
    cmd.dest = {100, 100, width, 200};
    return cmd;
  };
  struct Case {
    engine::TextAlign align;
    bool nearLeft, nearRight;
  };
  for (Case c : {Case{engine::TextAlign::Left, true, false}, Case{engine::TextAlign::Center, false, false},
                 Case{engine::TextAlign::Right, false, true}}) {
    Canvas canvas(720, 1280);
    canvas.Paint(Frame({text(c.align, "Olympus", 500)}));
    Box ink = canvas.Ink();
    ASSERT_GT(ink.right, ink.left) << "something was written";
    EXPECT_EQ(ink.left < 110, c.nearLeft);
    EXPECT_EQ(ink.right > 590, c.nearRight);
    EXPECT_LT(std::abs((ink.top + ink.bottom) / 2 - 200), 12) << "centred in the rect's height";
  }
  Canvas one(720, 1280), wrapped(720, 1280);
  one.Paint(Frame({text(engine::TextAlign::Left, "Hephaistos", 500)}));
  wrapped.Paint(Frame({text(engine::TextAlign::Left, "Hephaistos forges the gods' weapons", 200)}));
  Box a = one.Ink(), b = wrapped.Ink();
  EXPECT_LE(b.right, 300) << "no line wider than the rect";
  EXPECT_GT(b.bottom - b.top, 2 * (a.bottom - a.top)) << "several lines";
}

TEST(Painter, CyrillicAndGreekTextIsDrawnWithTheFontFile) {
  Canvas canvas(720, 1280);
  engine::DrawCommand cmd;
  cmd.kind = engine::DrawCommand::Kind::Text;
  cmd.text = "Кузня Ωμέγα";
  cmd.fontSize = 40;
  cmd.dest = {0, 0, 720, 200};
  canvas.Paint(Frame({cmd}));
  EXPECT_TRUE(canvas.log.Lines().empty()) << "the font file was found";
  Box ink = canvas.Ink();
  EXPECT_GT(ink.right - ink.left, 150);
}

TEST(BitmapFont, DrawsAsciiAndAQuestionMarkForAnythingElse) {
  auto pixels = [](const char* text) {
    SDL_Surface* s = sdl::RenderBitmapText(text, 20, 0, engine::TextAlign::Left);
    std::vector<Uint32> out;
    if (!s) return out;
    auto* p = static_cast<const Uint32*>(s->pixels);
    out.assign(p, p + s->h * s->pitch / 4);
    SDL_FreeSurface(s);
    return out;
  };
  EXPECT_TRUE(pixels("").empty());
  auto ab = pixels("AB");
  EXPECT_GT(std::count(ab.begin(), ab.end(), 0xFFFFFFFFu), 20);
  EXPECT_EQ(pixels("Ж?"), pixels("??")) << "one mark for a whole multi-byte character";
  SDL_Surface* lines = sdl::RenderBitmapText("one two three", 10, 40, engine::TextAlign::Left);
  ASSERT_NE(lines, nullptr);
  EXPECT_LE(lines->w, 40);
  EXPECT_EQ(lines->h, 3 * 10);
  SDL_FreeSurface(lines);
}

TEST(Painter, TheBackgroundShowsWhereNoPictureCovers) {
  for (bool direct : {true, false}) {
    Canvas canvas(720, 1280, direct);
    engine::DrawList frame = Frame({Square()});
    frame.background = {0, 0, 1, 1};
    canvas.Paint(frame);
    EXPECT_EQ(canvas.At(600, 600).b, 255);
    EXPECT_EQ(canvas.At(300, 300).r, 255);
  }
}

// Once the painter knows the sizes a frame shows, it leaves out of each picture, and of the
// background, what a later solid one covers: the screen must come out as when everything is drawn.
TEST(Painter, LeavingOutWhatASolidPictureCoversChangesNothingOnScreen) {
  engine::DrawCommand veil;
  veil.picture = "panel/dark";
  veil.dest = {0, 0, 720, 1280};
  veil.color = {1, 1, 1, 0.85f};
  engine::DrawCommand piece;
  piece.picture = "piece/sword";
  piece.dest = {350, 300, 100, 100};
  auto cover = Square();
  cover.dest = {101, 151, 299, 201};  // over the piece's corner and the veil
  auto corner = Square();
  corner.dest = {-50, 1180, 200, 200};  // partly off the screen
  auto turned = Square();
  turned.dest = {500, 700, 150, 150};
  turned.rotation = 30;  // drawn through the renderer: hides nothing
  auto faint = Square();
  faint.dest = {300, 600, 300, 300};
  faint.color = {1, 1, 1, 0.5f};  // see-through: hides nothing
  engine::DrawList frame = Frame({veil, piece, turned, faint, cover, corner});
  // The same frame with red over everything: whatever the next paint leaves out shows red.
  engine::DrawList stained = frame;
  stained.commands.push_back(Square());
  stained.commands.back().dest = {0, 0, 720, 1280};
  stained.commands.back().color = {1, 0, 0, 1};
  Canvas once(720, 1280), again(720, 1280);
  once.Paint(frame);
  for (const engine::DrawList* paint : {&frame, &stained, &frame}) again.Paint(*paint);
  EXPECT_EQ(again.FirstDifference(once), -1);
}

// The veil is drawn straight from its own small picture, at any size, from its nearest pixels: it
// must look as the renderer's smooth stretch of it does, over the whole screen, while it shrinks
// with its panel, and as a strip.
TEST(Painter, ASampledVeilLooksAsASmoothlyStretchedOne) {
  auto lit = Square();
  lit.dest = {0, 0, 720, 1280};
  for (engine::Rect at :
       {engine::Rect{0, 0, 720, 1280}, engine::Rect{27, 48, 667, 1185}, engine::Rect{10, 555, 700, 150}}) {
    engine::DrawCommand veil;
    veil.picture = "panel/dark";
    veil.dest = at;
    veil.color = {1, 1, 1, 0.85f};
    Canvas sampled(720, 1280), stretched(720, 1280, false);
    for (Canvas* canvas : {&sampled, &stretched}) canvas->Paint(Frame({lit, veil}));
    EXPECT_LE(sampled.LargestDifference(stretched), 2) << at.w << "x" << at.h;
    EXPECT_LT(sampled.At(360, 630).g, 160) << "the veil dims the white beneath";
  }
}

// After a first frame, a painter straight onto a surface repaints only where the next one
// differs: whatever changed, the screen must come out as a fresh painter draws the new frame.
TEST(Painter, RepaintingOnlyTheChangedPartsMatchesAWholePaint) {
  engine::DrawCommand backdrop;
  backdrop.picture = "background/main";
  backdrop.dest = {0, 0, 720, 1280};
  auto piece = [](float x, float y, const char* kind = "piece/sword") {
    engine::DrawCommand cmd;
    cmd.picture = kind;
    cmd.dest = {x, y, 80, 80};
    return cmd;
  };
  engine::DrawCommand turned = piece(500, 700);
  turned.rotation = 20;
  engine::DrawCommand veil;
  veil.picture = "panel/dark";
  veil.dest = {60, 900, 600, 200};
  veil.color = {1, 1, 1, 0.6f};
  engine::DrawCommand bar = Square(engine::FillMethod::Horizontal, 0.5f);
  bar.dest = {100, 1150, 400, 40};
  engine::DrawCommand score;
  score.kind = engine::DrawCommand::Kind::Text;
  score.text = "120";
  score.fontSize = 48;
  score.dest = {200, 40, 320, 80};
  score.color = engine::colors::white;
  engine::DrawCommand ring;
  ring.kind = engine::DrawCommand::Kind::Ring;
  ring.dest = {300, 500, 100, 100};
  ring.color = {1, 0.8f, 0, 1};
  const engine::DrawList before = Frame(
      {backdrop, piece(100, 300), piece(150, 330, "piece/shield"), piece(300, 300), turned, veil, bar, score, ring});

  struct Case {
    const char* what;
    std::function<void(std::vector<engine::DrawCommand>&)> change;
  };
  const Case cases[] = {
      {"a piece falls a little", [](auto& c) { c[3].dest.y += 7.5f; }},
      {"a piece goes", [](auto& c) { c.erase(c.begin() + 1); }},
      {"a piece comes on top", [&](auto& c) { c.push_back(piece(120, 310, "piece/kick")); }},
      {"two pieces change places in the order", [](auto& c) { std::swap(c[1], c[2]); }},
      {"the number changes", [](auto& c) { c[7].text = "1250"; }},
      {"the turned piece turns on", [](auto& c) { c[4].rotation = 65; }},
      {"the veil fades", [](auto& c) { c[5].color.a = 0.3f; }},
      {"the bar fills", [](auto& c) { c[6].fillAmount = 0.8f; }},
      {"the ring moves", [](auto& c) { c[8].dest.x += 100; }},
      {"a piece grows as it pops",
       [](auto& c) {
         c[3].dest = {295, 295, 91, 91};
       }},
      {"the backdrop goes", [](auto& c) { c.erase(c.begin()); }},
      {"everything moves",
       [](auto& c) {
         for (auto& cmd : c) cmd.dest.x += 3;
       }},
  };
  // At the logical size and scaled into a window with bars.
  for (auto [w, h] : {std::pair{720, 1280}, std::pair{500, 1000}}) {
    sdl::Viewport view = sdl::Viewport::Fit(w, h);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w) + " x " + std::to_string(h));
      engine::DrawList after = before;
      c.change(after.commands);
      Canvas again(w, h), fresh(w, h);
      again.Paint(before, view);
      again.Paint(after, view);
      fresh.Paint(after, view);
      EXPECT_EQ(again.FirstDifference(fresh), -1);
    }
  }
}

// A backdrop that shakes behind a solid panel leaves the panel's pixels as they were: only what
// shows of the backdrop is painted again. Whatever moves, the picture is the one a fresh painter
// draws.
TEST(Painter, WhatASolidPictureHidesIsNotPaintedAgainWhenItChanges) {
  engine::DrawCommand backdrop;
  backdrop.picture = "background/main";
  backdrop.dest = {-40, 0, 800, 1280};
  auto piece = [](float x, float y) {
    engine::DrawCommand cmd;
    cmd.picture = "piece/sword";
    cmd.dest = {x, y, 80, 80};
    return cmd;
  };
  engine::DrawCommand panel = Square();
  panel.dest = {0, 640, 720, 640};
  const engine::DrawList before = Frame({backdrop, piece(100, 900), panel, piece(300, 900)});
  struct Case {
    const char* what;
    std::function<void(std::vector<engine::DrawCommand>&)> change;
    bool panelKept;  // the panel's pixels are left as they were
  };
  const Case cases[] = {
      {"the backdrop shakes", [](auto& c) { c[0].dest.x += 6; }, true},
      {"the piece under the panel moves", [](auto& c) { c[1].dest.y += 30; }, true},
      {"the panel rises", [](auto& c) { c[2].dest.y -= 20; }, false},
      {"the panel goes", [](auto& c) { c.erase(c.begin() + 2); }, false},
      {"the panel fades", [](auto& c) { c[2].color.a = 0.5f; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DrawList after = before;
    c.change(after.commands);
    Canvas again(720, 1280), marked(720, 1280), fresh(720, 1280);
    // Past the first paints, the copies that tell what is solid have been made.
    for (int paint = 0; paint < 3; ++paint) {
      again.Paint(before, {});
      marked.Paint(before, {});
    }
    marked.Mark(600, 1200);
    marked.Paint(after, {});
    EXPECT_EQ(marked.At(600, 1200).g == 0, c.panelKept) << "the panel's pixels painted again, or not";
    again.Paint(after, {});
    fresh.Paint(after, {});
    EXPECT_EQ(again.FirstDifference(fresh), -1);
  }
}

// A new screen's first frame lets go of the pictures, copies and texts the last screen showed:
// going back there, they are made again and look as they did.
TEST(Painter, AScreenLeftAndComeBackToLooksAsBefore) {
  engine::DrawCommand backdrop;
  backdrop.picture = "background/main";
  backdrop.dest = {0, 0, 720, 1280};
  engine::DrawCommand piece;
  piece.picture = "piece/sword";
  piece.dest = {100, 300, 90, 90};  // a copy at another size than the picture's own
  engine::DrawCommand title;
  title.kind = engine::DrawCommand::Kind::Text;
  title.text = "Olympus";
  title.fontSize = 40;
  title.dest = {100, 100, 520, 80};
  title.color = engine::colors::white;
  const engine::DrawList hub = Frame({backdrop, piece, title});
  const engine::DrawList map = [&] {
    engine::DrawList other = Frame({backdrop});
    other.commands[0].picture = "background/map";
    return other;
  }();
  for (sdl::Viewport view : {sdl::Viewport{}, sdl::Viewport::Fit(500, 1000)}) {
    Canvas again(720, 1280), fresh(720, 1280);
    for (const engine::DrawList* paint : {&hub, &map, &hub}) again.Paint(*paint, view);
    fresh.Paint(hub, view);
    EXPECT_EQ(again.FirstDifference(fresh), -1);
  }
}

// A backdrop that covers the whole screen with solid pixels hides what comes before it: that is
// neither made nor kept, and the screen looks as if it had never been there.
TEST(Painter, WhatASolidBackdropHidesIsNeitherMadeNorKept) {
  engine::DrawCommand hub;
  hub.picture = "background/main";
  hub.dest = {0, 0, 720, 1280};
  engine::DrawCommand map = hub;
  map.picture = "background/map";
  engine::DrawCommand under;
  under.picture = "piece/sword";
  under.dest = {100, 300, 90, 90};
  engine::DrawCommand over = under;
  over.picture = "piece/kick";
  over.dest = {300, 500, 80, 80};
  engine::DrawCommand faintMap = map;
  faintMap.color = {1, 1, 1, 0.5f};
  engine::DrawCommand shiftedMap = map;
  shiftedMap.dest.x = 10;
  const engine::DrawList hubScreen = Frame({hub, under});
  const engine::DrawList mapOverHub = Frame({hub, under, map, over});
  const engine::DrawList mapAlone = Frame({map, over});
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "straight onto the surface" : "through the renderer");
    Canvas shown(720, 1280, direct), fresh(720, 1280, direct);
    shown.Paint(mapOverHub);
    EXPECT_FALSE(shown.Keeps("background/main"));
    EXPECT_FALSE(shown.Keeps("piece/sword"));
    EXPECT_TRUE(shown.Keeps("background/map"));
    fresh.Paint(mapAlone);
    EXPECT_EQ(shown.FirstDifference(fresh), -1);

    // The hub first, then the map opened over it: the hub's backdrop is let go.
    Canvas again(720, 1280, direct), hubFresh(720, 1280, direct);
    again.Paint(hubScreen);
    EXPECT_TRUE(again.Keeps("background/main"));
    again.Paint(mapOverHub);
    EXPECT_FALSE(again.Keeps("background/main"));
    EXPECT_EQ(again.FirstDifference(fresh), -1);
    again.Paint(hubScreen);
    hubFresh.Paint(hubScreen);
    EXPECT_EQ(again.FirstDifference(hubFresh), -1);

    // A see-through backdrop, or one that leaves part of the screen, hides nothing.
    for (const engine::DrawCommand& partial : {faintMap, shiftedMap}) {
      Canvas through(720, 1280, direct);
      through.Paint(Frame({hub, under, partial, over}));
      EXPECT_TRUE(through.Keeps("background/main"));
      EXPECT_TRUE(through.Keeps("piece/sword"));
    }
  }
}

// While a veil over the whole screen fades, the scene beneath it is kept as one picture; the
// scene may still change beneath it, and what lies over the veil may move. Each frame is the
// picture a fresh painter draws.
TEST(Painter, AFadingVeilOverAChangingSceneLooksAsAFreshPaint) {
  auto picture = [](const char* name, engine::Rect dest, float alpha = 1) {
    engine::DrawCommand cmd;
    cmd.picture = name;
    cmd.dest = dest;
    cmd.color.a = alpha;
    return cmd;
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<engine::DrawCommand>&, int)> step;
  };
  const Case cases[] = {
      {"only the veil fades", [](auto&, int) {}},
      {"a piece falls beneath it", [](auto& c, int k) { c[1].dest.y += 9.f * static_cast<float>(k); }},
      {"a piece goes beneath it",
       [](auto& c, int k) {
         if (k >= 2) c.erase(c.begin() + 2);
       }},
      {"the solid box over it moves off what it hid",
       [](auto& c, int k) { c[c.size() - 2].dest.x += 40.f * static_cast<float>(k); }},
      {"the box over it grows", [](auto& c, int k) { c[c.size() - 2].dest.w += 12.f * static_cast<float>(k); }},
  };
  for (auto [w, h] : {std::pair{720, 1280}, std::pair{500, 1000}}) {
    const sdl::Viewport view = sdl::Viewport::Fit(w, h);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w) + " x " + std::to_string(h));
      Canvas again(w, h);
      for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        std::vector<engine::DrawCommand> commands{
            picture("background/main", {0, 0, 720, 1280}), picture("piece/sword", {100, 300, 80, 80}),
            picture("piece/shield", {300, 300, 80, 80}),   picture("panel/dark", {0, 0, 720, 1280}, 0.1f * k),
            picture("white", {200, 400, 200, 200}),        picture("panel/dark", {0, 0, 720, 1280}, 0.5f)};
        c.step(commands, k);
        const engine::DrawList frame = Frame(commands);
        again.Paint(frame, view);
        Canvas fresh(w, h);
        fresh.Paint(frame, view);
        ASSERT_EQ(again.FirstDifference(fresh), -1);
      }
    }
  }
}
