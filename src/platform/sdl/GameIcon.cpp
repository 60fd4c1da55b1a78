/*
 * Makes the game's icon in memory and hands it to SDL through a surface that shares its pixels,
 * for the window or for a PNG file.
 */
#include "platform/sdl/GameIcon.h"

#include "platform/art/Picture.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace sdl {

namespace {

constexpr int kWindowIconSize = 64;

// The surface borrows the picture's pixels: 0xRRGGBBAA words are SDL's RGBA8888.
SDL_Surface* Borrow(Picture& picture) {
  // SDL neither copies nor frees these pixels, so the picture must outlive the surface.
  return SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                            SDL_PIXELFORMAT_RGBA8888);
}

}  // namespace

void SetGameIcon(SDL_Window* window) {
  Picture icon = MakeGameIcon(kWindowIconSize);
  if (SDL_Surface* surface = Borrow(icon)) {
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
  }
}

bool SaveGameIcon(int size, const std::filesystem::path& file, std::string& error) {
  Picture icon = MakeGameIcon(size);
  SDL_Surface* surface = Borrow(icon);
  if (!surface) {
    error = std::string("no memory for the icon: ") + SDL_GetError();
    return false;
  }
  const bool saved = SavePng(surface, file.string(), error);
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace sdl
