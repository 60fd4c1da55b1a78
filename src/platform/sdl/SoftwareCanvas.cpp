/*
 * Paints a frame into a surface in memory and writes it out as a PNG. The canvas makes surface,
 * renderer and painter in turn, each only if the one before exists, so a null painter stands for a
 * failure at any step. Its screenshots end in SavePng, which leaves the surface to its caller.
 */
#include "platform/sdl/SoftwareCanvas.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/Engine.h"
#include "platform/sdl/PngWriter.h"

namespace sdl {

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  // Red, green, blue and alpha bytes in that order, whatever the surface's own format.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  const std::vector<uint8_t> png =
      EncodePng(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, static_cast<size_t>(rgba->pitch));
  SDL_FreeSurface(rgba);
  if (png.empty()) {
    error = "cannot write " + path + ": zlib could not deflate the picture";
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  file.close();
  // Closing first flushes the buffer, so this one test covers a failed open, write or close.
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

SoftwareCanvas::SoftwareCanvas(engine::Log* log) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine::Engine::screenWidth, engine::Engine::screenHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) painter_ = std::make_unique<Painter>(renderer_, log, [this] { return surface_; });
}

SoftwareCanvas::~SoftwareCanvas() {
  // The painter draws through the renderer, and the renderer into the surface, so they go in that
  // order.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error) {
  if (!painter_) {
    error = std::string("software drawing unavailable: ") + SDL_GetError();
    return false;
  }
  painter_->Paint(frame, Viewport{});
  // SDL may still hold batched draws, which the saved surface would lack.
  SDL_RenderFlush(renderer_);
  return SavePng(surface_, path, error);
}

ScreenshotFunction SoftwareScreenshots(engine::Log& log) {
  // std::function needs a copyable callable, hence the shared_ptr; `log` must outlive the
  // function.
  return [&log, canvas = std::shared_ptr<SoftwareCanvas>()](const engine::DrawList& frame, const std::string& path,
                                                            std::string& error) mutable {
    // A canvas that failed to set up is kept too, so later calls fail without a new try.
    if (!canvas) canvas = std::make_shared<SoftwareCanvas>(&log);
    return canvas->Screenshot(frame, path, error);
  };
}

}  // namespace sdl
