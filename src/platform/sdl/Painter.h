#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "platform/sdl/Spans.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"

namespace sdl {

// Paints the engine's draw list with one SDL renderer: a window's or a software one for
// screenshots, so both look the same. Pictures are made when first drawn; texts are kept while
// they are on screen.
//
// A software renderer scales and blends every picture on every draw, one pixel at a time. For
// it, the painter also keeps pictures at the sizes they stay at on screen, as runs of solid and
// see-through pixels, and draws the upright, whole ones straight onto the surface the renderer
// draws into: clear pixels are skipped, solid runs copied, the rest blended four at a time.
class Painter {
 public:
  // For a software renderer: the surface it draws into (looked up at each paint, as a window's
  // changes when it is resized).
  using SurfaceSource = std::function<SDL_Surface*()>;

  Painter(SDL_Renderer* renderer, engine::Log* log, SurfaceSource softwareTarget = {});
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const engine::DrawList& frame, const Viewport& view);

 private:
  // A picture or a text as the drawing needs it.
  struct Image {
    SDL_Texture* texture = nullptr;  // for the renderer; made when first drawn through it
    SDL_Surface* surface = nullptr;  // with a software renderer only: the pixels, and their runs
    Spans spans;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;  // paint count
    bool opaque = false;    // no pixel lets anything through, so an untinted draw need not blend
  };

  // Whether the first thing drawn hides the whole screen, so the background need not be filled.
  bool CoversScreen(const engine::DrawList& frame, const Viewport& view);
  Image& PictureImage(const std::string& name);
  Image* TextImage(const engine::DrawCommand& cmd, int pixelSize, int wrapWidth);
  // The picture at the size it is drawn, once it has been drawn at that size before.
  Image* SizedCopy(const std::string& name, Image& full, int width, int height);
  Image Keep(SDL_Surface* surface, bool opaque);
  SDL_Texture* TextureOf(Image& image);
  // Draws straight onto the software renderer's surface; false when this paint cannot.
  bool Blit(const Image& image, const SDL_Rect& dest, SDL_Color tint);
  void DrawPicture(const engine::DrawCommand& cmd, const Viewport& view);
  void DrawRadial(SDL_Texture* texture, const engine::DrawCommand& cmd, const SDL_FRect& dest, SDL_Color tint);
  void DrawText(const engine::DrawCommand& cmd, const Viewport& view);
  void ForgetUnused(std::unordered_map<std::string, Image>& cache, size_t kept);

  SDL_Renderer* renderer_;
  TextRenderer text_;
  SurfaceSource softwareTarget_;
  std::unordered_map<std::string, Image> pictures_;
  std::unordered_map<std::string, Image> texts_;
  std::unordered_map<std::string, Image> sized_;
  uint64_t paints_ = 0;
  // During a paint with a software renderer: the surface to blit onto, the part of it that shows
  // the screen, and whether renderer commands are queued that a blit must not overtake.
  SDL_Surface* direct_ = nullptr;
  SDL_Rect screen_{};
  bool queued_ = false;
};

}  // namespace sdl
