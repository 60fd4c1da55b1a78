/*
 * Carries the player's choices between the stored settings and the sound and display back ends.
 * The setters store a choice first and then apply it, ApplyPlayerSettings pushes stored choices
 * out, and KeepWindowSettings copies the window's state back in. Mixer and display may each be
 * null; a choice is then stored without being applied.
 */
#include "game/settings/PlayerSettings.h"

#include <algorithm>

#include "engine/Display.h"

namespace game {

namespace {

// Pairs a stored key with the WindowBox member it holds, so that reading and keeping the window
// walk the same list.
struct WindowSetting {
  const char* key;
  int engine::WindowBox::*field;
};
constexpr WindowSetting kWindowSettings[] = {{kWindowXSetting, &engine::WindowBox::x},
                                             {kWindowYSetting, &engine::WindowBox::y},
                                             {kWindowWidthSetting, &engine::WindowBox::width},
                                             {kWindowHeightSetting, &engine::WindowBox::height}};

// Reads the volume back from the settings, already clamped, and passes it on as a fraction: 70
// becomes 0.7.
void ApplyVolume(engine::Engine& engine, const VolumeSetting& volume) {
  if (engine.audioMixer)
    engine.audioMixer->SetGroupVolume(volume.group,
                                      static_cast<float>(StoredVolume(engine.settings, volume)) / kFullVolume);
}

}  // namespace

int StoredVolume(const engine::Settings& settings, const VolumeSetting& volume) {
  return std::clamp(settings.GetInt(volume.key, kFullVolume), 0, kFullVolume);
}

bool StoredFullscreen(const engine::Settings& settings) { return settings.GetInt(kFullscreenSetting) != 0; }

std::optional<engine::WindowBox> StoredWindow(const engine::Settings& settings) {
  engine::WindowBox box;
  for (const WindowSetting& s : kWindowSettings) {
    // One missing key rejects the whole box, rather than mixing stored values with default ones.
    if (!settings.HasKey(s.key)) return std::nullopt;
    box.*s.field = settings.GetInt(s.key);
  }
  if (box.width <= 0 || box.height <= 0) return std::nullopt;  // a hand-edited file
  return box;
}

void SetVolume(engine::Engine& engine, const VolumeSetting& volume, int percent) {
  // Clamping here lets callers step past the ends: 100 + 10 is stored as 100.
  engine.settings.SetInt(volume.key, std::clamp(percent, 0, kFullVolume));
  ApplyVolume(engine, volume);
}

void SetFullscreen(engine::Engine& engine, bool on) {
  engine.settings.SetInt(kFullscreenSetting, on ? 1 : 0);
  if (engine.display) engine.display->SetFullscreen(on);
}

void ApplyPlayerSettings(engine::Engine& engine) {
  ApplyVolume(engine, kMusicVolume);
  ApplyVolume(engine, kEffectsVolume);
  if (engine.display && engine.display->fullscreen() != StoredFullscreen(engine.settings))
    engine.display->SetFullscreen(StoredFullscreen(engine.settings));
}

void KeepWindowSettings(engine::Engine& engine) {
  if (!engine.display) return;
  if (engine.display->fullscreen() != StoredFullscreen(engine.settings))
    engine.settings.SetInt(kFullscreenSetting, engine.display->fullscreen() ? 1 : 0);
  engine::WindowBox box = engine.display->windowedBox();
  // The mode is already kept by now; a box without a size leaves the last stored place standing.
  if (box.width <= 0 || box.height <= 0) return;
  // Only values that differ are written. A missing key is written whatever GetInt answers for it,
  // because StoredWindow needs all four.
  for (const WindowSetting& s : kWindowSettings)
    if (!engine.settings.HasKey(s.key) || engine.settings.GetInt(s.key) != box.*s.field)
      engine.settings.SetInt(s.key, box.*s.field);
}

}  // namespace game
