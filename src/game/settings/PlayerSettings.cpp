#include "game/settings/PlayerSettings.h"

#include <algorithm>

#include "engine/Display.h"

namespace game {

namespace {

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

void SetVolume(engine::Engine& engine, const VolumeSetting& volume, int percent) {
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

void KeepFullscreenSetting(engine::Engine& engine) {
  if (engine.display && engine.display->fullscreen() != StoredFullscreen(engine.settings))
    engine.settings.SetInt(kFullscreenSetting, engine.display->fullscreen() ? 1 : 0);
}

}  // namespace game
