#include "platform/sdl/SoftwareCanvas.h"

#include <SDL_image.h>

#include "engine/Engine.h"

namespace sdl {

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
  error = "cannot write " + path + ": " + IMG_GetError();
  return false;
}

SoftwareCanvas::SoftwareCanvas(engine::Log* log) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine::Engine::screenWidth, engine::Engine::screenHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) painter_ = std::make_unique<Painter>(renderer_, log, [this] { return surface_; });
}

SoftwareCanvas::~SoftwareCanvas() {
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
  SDL_RenderFlush(renderer_);
  return SavePng(surface_, path, error);
}

ScreenshotFunction SoftwareScreenshots(engine::Log& log) {
  return [&log, canvas = std::shared_ptr<SoftwareCanvas>()](const engine::DrawList& frame, const std::string& path,
                                                            std::string& error) mutable {
    if (!canvas) canvas = std::make_shared<SoftwareCanvas>(&log);
    return canvas->Screenshot(frame, path, error);
  };
}

}  // namespace sdl
