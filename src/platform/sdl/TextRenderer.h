#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <future>
#include <string>

#include "engine/Graphics.h"
#include "engine/Log.h"

namespace sdl {

// Turns texts into pictures with alpha: the menus' TrueType font, or the built-in bitmap font when
// no font file can be found, which is reported once in `log`. The font is looked for and opened
// on a thread of its own, since that takes a while the start of the game can use; the first
// text waits for it.
class TextRenderer {
 public:
  explicit TextRenderer(engine::Log* log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Lines in `colour` (its alpha is left to the drawing), no wider than `wrapWidth` pixels (0:
  // broken only at line breaks), aligned to each other as `align` says; null for empty text. The
  // caller frees the surface.
  // Render may run on another thread than the one that made the renderer, one at a time.
  SDL_Surface* Render(const std::string& text, int pixelSize, int wrapWidth, engine::TextAlign align, SDL_Color colour);
  // Waits for the font if it is still being opened, and writes once in the log why there is
  // none; on the log's thread.
  void FinishOpening();

 private:
  struct Opened {
    TTF_Font* font = nullptr;
    bool ttfReady = false;
    std::string problem;
  };
  static Opened Open();
  void WaitForFont();

  engine::Log* log_;
  std::future<Opened> opening_;
  std::string problem_;  // not yet in the log
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  bool ttfReady_ = false;
};

}  // namespace sdl
