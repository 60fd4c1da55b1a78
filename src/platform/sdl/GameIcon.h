#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace sdl {

// The window shows the same picture as the desktop's menu.
void SetGameIcon(SDL_Window* window);

// Writes the game's icon, `size` pixels square, as a PNG file; false with a reason when it cannot.
bool SaveGameIcon(int size, const std::filesystem::path& file, std::string& error);

}  // namespace sdl
