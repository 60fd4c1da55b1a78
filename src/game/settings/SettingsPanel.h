#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/localisation/LanguageSetting.h"
#include "game/presentation/SoundManager.h"
#include "game/settings/PlayerSettings.h"

namespace game {

// The hub's settings corner: music and effects volume, the window mode and the menu language,
// each kept as a stored setting and put into effect at once.
class SettingsPanel : public engine::Behaviour {
 public:
  engine::ObjectHandle panel;                        // the veil and its window, shown while open
  engine::Ref<engine::Image> musicBar, effectsBar;   // filled to the volume
  engine::Ref<engine::Text> musicText, effectsText;  // the volume in percent
  engine::Ref<engine::Text> fullscreenText;          // the window mode's word
  std::array<engine::Ref<engine::Image>, kLanguageChoices> languageButtons;  // by LanguageChoice

  void Start() override;
  void Update() override;

  void Open();
  void Close();
  void MusicDown() { StepVolume(kMusicVolume, -kVolumeStep); }
  void MusicUp() { StepVolume(kMusicVolume, kVolumeStep); }
  void EffectsDown() { StepVolume(kEffectsVolume, -kVolumeStep); }
  void EffectsUp() { StepVolume(kEffectsVolume, kVolumeStep); }
  void ToggleFullscreen();
  // A new language reloads the scene, so that every text shows in it; the panel opens again there.
  void SetLanguage(int choice);

  const char* DumpName() const override { return "SettingsPanel"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void StepVolume(const VolumeSetting& volume, int step);
  void Show();  // the controls as the stored settings stand
  bool open() const;

  engine::Ref<SoundManager> sound_;
};

}  // namespace game
