#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "platform/sdl/Painter.h"

namespace sdl {

// Writes a surface as a PNG file; false with a reason when it cannot.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

// The logical screen drawn in memory by SDL's software renderer, with the same painter as the
// window: screenshots of runs that have no display.
class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(engine::Log* log);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

// Screenshots for runs without a window: the canvas is made at the first one.
using ScreenshotFunction = std::function<bool(const engine::DrawList&, const std::string&, std::string&)>;
ScreenshotFunction SoftwareScreenshots(engine::Log& log);

}  // namespace sdl
