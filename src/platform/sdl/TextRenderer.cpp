/*
 * Opens the menu font on an async task started by the constructor, and draws text with it through
 * SDL_ttf or, without a font, through the bitmap fallback. The task hands its result back as an
 * Opened value, which WaitForFont copies into the members at the first Render, FinishOpening or
 * destruction, whichever comes first. The reason for a failure stays in problem_ until
 * FinishOpening takes it.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <mutex>

#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/FontFinder.h"

namespace sdl {

namespace {
constexpr int kOpeningSize = 32;  // pixels; every text sets its own size before it is drawn

// The font engine is shared by every renderer, and two may be opening or closing at once.
std::mutex& FontEngineLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

// Open is static and needs none of the members, some of which are not yet initialised when the
// task starts.
TextRenderer::TextRenderer(engine::Log* log) : log_(log), opening_(std::async(std::launch::async, Open)) {}

TextRenderer::~TextRenderer() {
  // Collects a font that no text ever asked for, so that it gets closed too. This has to come
  // before the lock: Open takes the same one, and waiting for it with the lock held would never
  // end.
  WaitForFont();
  std::lock_guard hold(FontEngineLock());
  if (font_) TTF_CloseFont(font_);
  if (ttfReady_) TTF_Quit();
}

TextRenderer::Opened TextRenderer::Open() {
  std::lock_guard hold(FontEngineLock());
  Opened opened;
  if (TTF_Init() != 0) {
    opened.problem = std::string("font engine unavailable: ") + TTF_GetError();
    return opened;
  }
  opened.ttfReady = true;
  std::string file = FindMenuFont();
  if (file.empty())
    opened.problem = "no font file found";
  else if (!(opened.font = TTF_OpenFont(file.c_str(), kOpeningSize)))
    opened.problem = "cannot open font " + file + ": " + TTF_GetError();
  return opened;
}

void TextRenderer::WaitForFont() {
  // get() leaves the future invalid, so later calls stop here and keep the members as they are.
  if (!opening_.valid()) return;
  Opened opened = opening_.get();
  font_ = opened.font;
  ttfReady_ = opened.ttfReady;
  if (font_)
    fontSize_ = kOpeningSize;
  else
    problem_ = opened.problem + "; text uses the built-in bitmap font";
}

void TextRenderer::FinishOpening() {
  WaitForFont();
  if (!problem_.empty() && log_) log_->Write(problem_);
  problem_.clear();
}

SDL_Surface* TextRenderer::Render(const std::string& text, int pixelSize, int wrapWidth, engine::TextAlign align,
                                  SDL_Color colour) {
  if (text.empty()) return nullptr;
  WaitForFont();
  pixelSize = std::max(pixelSize, 1);
  colour.a = 255;
  if (!font_) return RenderBitmapText(text, pixelSize, wrapWidth, align, colour);
  // fontSize_ changes only on success, so a failed resize is tried again at the next text.
  if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) fontSize_ = pixelSize;
  TTF_SetFontWrappedAlign(font_, align == engine::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == engine::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), colour, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!drawn) return nullptr;
  if (drawn->format->format == SDL_PIXELFORMAT_ARGB8888) return drawn;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  return converted;
}

}  // namespace sdl
