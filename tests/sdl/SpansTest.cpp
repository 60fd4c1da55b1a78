#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "platform/sdl/Spans.h"

namespace {

SDL_Surface* Make(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// The tinted pixel in straight alpha over an opaque pixel, by the book, rounding each step.
uint32_t Reference(uint32_t src, uint32_t dst, SDL_Color tint) {
  auto times = [](uint32_t c, int by) { return static_cast<uint32_t>(std::lround(c * by / 255.0)); };
  src = times(src >> 24, tint.a) << 24 | times((src >> 16) & 0xFF, tint.r) << 16 |
        times((src >> 8) & 0xFF, tint.g) << 8 | times(src & 0xFF, tint.b);
  double a = (src >> 24) / 255.0;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    double c = ((src >> shift) & 0xFF) * a + ((dst >> shift) & 0xFF) * (1 - a);
    out |= static_cast<uint32_t>(std::lround(c)) << shift;
  }
  return out;
}

}  // namespace

// Rows mixing clear gaps short and long, solid stretches short and long and see-through pixels,
// at many widths (so every remainder of the four-at-a-time blend comes up), drawn whole, clipped
// and partly off the target, plain and tinted: every pixel must come out as one "over" of the
// tinted picture.
TEST(Spans, DrawEqualsOnePictureOverTheTargetEverywhere) {
  for (SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 128}, SDL_Color{200, 100, 50, 255},
                         SDL_Color{10, 20, 30, 77}}) {
    for (int width : {1, 2, 3, 5, 7, 9, 13, 31, 64, 70, 97, 150}) {
      SDL_Surface* picture = Make(width, 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x) {
          int band = (x * 7 + y * 3) % 100;
          uint32_t alpha = band < 15 ? 0 : band < 25 ? (x * 37 + y) % 256 : band < 90 ? 255 : 128;
          if (y == 2) alpha = x < 66 ? 255 : x < 76 ? 0 : 100;  // a long solid stretch, a long gap
          At(picture, x, y) = alpha << 24 | static_cast<uint32_t>(x * 2654435761u + y) % 0x1000000u;
        }
      sdl::Spans spans(picture);
      struct Place {
        int x, y;
        SDL_Rect clip;
      };
      for (Place place : {Place{4, 1, {0, 0, 200, 8}}, Place{4, 1, {6, 0, 5, 8}}, Place{-3, -1, {0, 0, 200, 8}},
                          Place{190, 6, {0, 0, 200, 8}}}) {
        SDL_Surface* target = Make(200, 8);
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 200; ++x)
            At(target, x, y) = 0xFF000000u | static_cast<uint32_t>(x * 40503u + y * 977u) % 0x1000000u;
        SDL_Surface* before = SDL_DuplicateSurface(target);
        spans.Draw(picture, target, place.x, place.y, place.clip, tint);
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 200; ++x) {
            int px = x - place.x, py = y - place.y;
            bool inside = px >= 0 && py >= 0 && px < width && py < 3 && x >= place.clip.x &&
                          x < place.clip.x + place.clip.w && y >= place.clip.y && y < place.clip.y + place.clip.h;
            uint32_t want = inside ? Reference(At(picture, px, py), At(before, x, y), tint) : At(before, x, y);
            ASSERT_EQ(At(target, x, y), want) << "tint alpha " << int{tint.a} << ", width " << width << " at " << x
                                              << ", " << y << " drawn at " << place.x << ", " << place.y;
          }
        SDL_FreeSurface(before);
        SDL_FreeSurface(target);
      }
      SDL_FreeSurface(picture);
    }
  }
}

TEST(Spans, DrawsOnlyOntoSurfacesWithItsChannelLayout) {
  SDL_Surface* xrgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* rgb565 = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
  EXPECT_TRUE(sdl::Spans::CanDrawOnto(xrgb));
  EXPECT_FALSE(sdl::Spans::CanDrawOnto(abgr));
  EXPECT_FALSE(sdl::Spans::CanDrawOnto(rgb565));
  EXPECT_FALSE(sdl::Spans::CanDrawOnto(nullptr));
  for (auto* s : {xrgb, abgr, rgb565}) SDL_FreeSurface(s);
}
