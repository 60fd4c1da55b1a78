#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"

namespace sdl {

// Paints the engine's draw list with one SDL renderer: a window's or a software one for
// screenshots, so both look the same. Pictures become textures when first drawn; texts are
// kept as textures while they are on screen. A software renderer also keeps pictures that stay
// at one size on screen ready at that size, since it scales them on every draw otherwise.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, engine::Log* log);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const engine::DrawList& frame, const Viewport& view);
  bool hasFontFile() const { return text_.hasFontFile(); }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;  // paint count
  };

  const Texture& PictureTexture(const std::string& name);
  // The picture at the size it is drawn, when it has been drawn at that size before.
  const Texture* ScaledTexture(const std::string& name, const Texture& full, const SDL_Rect& size);
  const Texture* TextTexture(const engine::DrawCommand& cmd, int pixelSize, int wrapWidth);
  void DrawPicture(const engine::DrawCommand& cmd, const Viewport& view);
  void DrawRadial(const Texture& t, const engine::DrawCommand& cmd, const SDL_FRect& dest, SDL_Color tint);
  void DrawText(const engine::DrawCommand& cmd, const Viewport& view);
  void ForgetUnused(std::unordered_map<std::string, Texture>& cache, size_t kept);

  SDL_Renderer* renderer_;
  TextRenderer text_;
  std::unordered_map<std::string, Texture> pictures_;
  std::unordered_map<std::string, Texture> texts_;
  std::unordered_map<std::string, Texture> scaled_;
  bool software_ = false;
  uint64_t paints_ = 0;
};

}  // namespace sdl
