#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/Graphics.h"
#include "engine/Log.h"

namespace sdl {

// Turns texts into pictures with alpha: the menus' TrueType font, or the built-in bitmap font when
// no font file can be found, which is reported once in `log`.
class TextRenderer {
 public:
  explicit TextRenderer(engine::Log* log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Lines in `colour` (its alpha is left to the drawing), no wider than `wrapWidth` pixels (0:
  // broken only at line breaks), aligned to each other as `align` says; null for empty text. The
  // caller frees the surface.
  SDL_Surface* Render(const std::string& text, int pixelSize, int wrapWidth, engine::TextAlign align, SDL_Color colour);

 private:
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  bool ttfReady_ = false;
};

}  // namespace sdl
