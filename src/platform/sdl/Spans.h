#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl {

// A picture's rows as runs of solid and of see-through pixels (clear ones are left out), so it
// can be drawn onto a 32-bit surface by copying the solid runs and blending only the rest.
class Spans {
 public:
  Spans() = default;
  // From an ARGB8888 surface, which must outlive every Draw of it.
  explicit Spans(const SDL_Surface* picture);

  // Whether Draw can write to this surface: 32 bits a pixel, red, green and blue in the bytes
  // ARGB8888 has them (XRGB windows and ARGB canvases).
  static bool CanDrawOnto(const SDL_Surface* target);
  // Draws the picture with its top-left corner at (x, y), within `clip`, each pixel multiplied by
  // `tint` (colour and alpha). The target is taken to be opaque, and stays so.
  void Draw(const SDL_Surface* picture, SDL_Surface* target, int x, int y, const SDL_Rect& clip,
            SDL_Color tint = {255, 255, 255, 255}) const;
  // Blends n pixels of straight-alpha ARGB over the opaque row `dst`, each times `tint`.
  static void BlendRow(const uint32_t* src, uint32_t* dst, int n, SDL_Color tint = {255, 255, 255, 255});
  // A large rectangle of the picture (about its centre) where every pixel is solid: what an
  // untinted draw hides completely. Empty when the centre is not solid.
  const SDL_Rect& solid() const { return solid_; }

 private:
  struct Run {
    uint16_t start, length;
    bool solid;
  };
  void FindSolid(int w, int h);

  std::vector<uint32_t> rowStart_;  // the first run of each row, and one past the last row's
  std::vector<Run> runs_;
  SDL_Rect solid_{0, 0, 0, 0};
};

}  // namespace sdl
