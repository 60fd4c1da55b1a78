#pragma once

#include <optional>

#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Engine.h"

namespace game {

// The player's choices of sound and window, kept as stored settings.
struct VolumeSetting {
  const char* key;  // its stored setting, in percent
  engine::AudioGroup group;
};
inline constexpr VolumeSetting kMusicVolume{"Music Volume", engine::AudioGroup::Music};
inline constexpr VolumeSetting kEffectsVolume{"Effects Volume", engine::AudioGroup::Effects};
inline constexpr const char* kFullscreenSetting = "Fullscreen";
// The window's place and size as the player left it, in the desktop's points.
inline constexpr const char* kWindowXSetting = "Window X";
inline constexpr const char* kWindowYSetting = "Window Y";
inline constexpr const char* kWindowWidthSetting = "Window Width";
inline constexpr const char* kWindowHeightSetting = "Window Height";
inline constexpr int kFullVolume = 100;  // percent
inline constexpr int kVolumeStep = 10;   // percent

// A stored volume: full when absent, clamped to 0..100 when the file holds something else.
int StoredVolume(const engine::Settings& settings, const VolumeSetting& volume);
bool StoredFullscreen(const engine::Settings& settings);
// The stored window, when all four of its settings are there and its size is one; the window
// keeps it on screen.
std::optional<engine::WindowBox> StoredWindow(const engine::Settings& settings);

// Stores a volume (clamped) and has the sound back end play its group at it from now on.
void SetVolume(engine::Engine& engine, const VolumeSetting& volume, int percent);
// Stores the window mode and puts the window in it.
void SetFullscreen(engine::Engine& engine, bool on);

// Hands every stored choice to the back ends, once they are open.
void ApplyPlayerSettings(engine::Engine& engine);
// Keeps the stored window mode, place and size in step with the window when the player changed
// them himself (F11, a drag or a resize); a fullscreen window keeps the place it goes back to.
void KeepWindowSettings(engine::Engine& engine);

}  // namespace game
