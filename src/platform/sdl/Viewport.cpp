/*
 * Fits the logical screen into an output by the tighter axis and centres it.
 */
#include "platform/sdl/Viewport.h"

#include <algorithm>

#include "engine/Engine.h"

namespace sdl {

Viewport Viewport::Fit(int outputWidth, int outputHeight) {
  constexpr float w = engine::Engine::screenWidth, h = engine::Engine::screenHeight;
  Viewport v;
  // The floor keeps ToLogical from dividing by zero when the output is empty.
  v.scale = std::max(std::min(static_cast<float>(outputWidth) / w, static_cast<float>(outputHeight) / h), 1e-3f);
  v.x = (static_cast<float>(outputWidth) - w * v.scale) / 2;
  v.y = (static_cast<float>(outputHeight) - h * v.scale) / 2;
  return v;
}

}  // namespace sdl
