/*
 * Drives the settings controls from the stored settings instead of from values of its own. Volume
 * and fullscreen presses store and apply the choice, then call Show, which redraws the controls
 * from what is stored. A language change takes another path: it stores the choice, leaves a marker
 * object that outlives the scene and reloads, and Start in the new scene finds the marker and
 * opens the panel.
 */
#include "game/settings/SettingsPanel.h"

#include <string>

#include "engine/Fields.h"
#include "game/localisation/LocalizationManager.h"

namespace game {

namespace {

// Kept across the reload that a new language makes, so that the panel comes back open.
constexpr const char* kReopenMarker = "SettingsPanel (reopen)";

const engine::Template kReopen{
    kReopenMarker, [](engine::Scene& scene) -> engine::GameObject& { return scene.CreateObject(kReopenMarker); }};

std::string Localised(const char* key) {
  auto* texts = LocalizationManager::Instance();
  return texts ? texts->GetText(key) : "Undefined";
}

}  // namespace

void SettingsPanel::Start() {
  sound_ = FindObjectOfType<SoundManager>();
  if (auto* marker = engine().FindByName(kReopenMarker)) {
    // The marker survives scene loads, so if it stayed, the panel would open by itself at each
    // later Start.
    Destroy(marker);
    Open();
  }
  Show();
}

void SettingsPanel::Update() {
  // The phone's back button closes the panel, as it does any dialog.
  if (open() && engine().input.GetKeyDown("escape")) Close();
}

bool SettingsPanel::open() const {
  auto* p = panel.get();
  // A panel that is not set or no longer there counts as closed.
  return p && p->activeSelf();
}

void SettingsPanel::Open() {
  Show();
  if (auto* p = panel.get()) p->SetActive(true);
}

void SettingsPanel::Close() {
  if (auto* p = panel.get()) p->SetActive(false);
}

void SettingsPanel::StepVolume(const VolumeSetting& volume, int step) {
  // The sum may leave the range, as SetVolume clamps it: 95 stepped up by 10 is stored as 100. The
  // new volume is in effect before the click below plays.
  SetVolume(engine(), volume, StoredVolume(engine().settings, volume) + step);
  // The click lets the player hear the effects at their new loudness.
  if (volume.group == engine::AudioGroup::Effects)
    if (auto* sound = sound_.get()) sound->MenuDown();
  Show();
}

void SettingsPanel::ToggleFullscreen() {
  SetFullscreen(engine(), !StoredFullscreen(engine().settings));
  Show();
}

void SettingsPanel::SetLanguage(int choice) {
  // Picking the current language returns here, which spares a needless reload, and an index out of
  // range never reaches the settings.
  if (choice < 0 || choice >= kLanguageChoices ||
      static_cast<LanguageChoice>(choice) == StoredLanguage(engine().settings))
    return;
  // Stored before the load, so that the new scene finds the new language.
  engine().settings.SetInt(kLanguageSetting, choice);
  if (auto* marker = Instantiate(kReopen, {0, 0, 0})) engine().DontDestroyOnLoad(*marker);
  engine().LoadScene(engine().activeSceneName());
}

void SettingsPanel::Show() {
  const auto& settings = engine().settings;
  auto volume = [&](const VolumeSetting& setting, engine::Ref<engine::Image>& bar, engine::Ref<engine::Text>& text) {
    int percent = StoredVolume(settings, setting);
    // The bar takes a fraction and the text a whole number: 30 gives 0.3 and "30%". A control that
    // is not set is skipped.
    if (auto* b = bar.get()) b->fillAmount = static_cast<float>(percent) / kFullVolume;
    if (auto* t = text.get()) t->text = std::to_string(percent) + "%";
  };
  volume(kMusicVolume, musicBar, musicText);
  volume(kEffectsVolume, effectsBar, effectsText);
  if (auto* t = fullscreenText.get()) t->text = Localised(StoredFullscreen(settings) ? "settings.on" : "settings.off");
  const auto chosen = static_cast<size_t>(StoredLanguage(settings));
  // Each button is set on every pass, so the one chosen before loses its pressed look.
  for (size_t i = 0; i < languageButtons.size(); ++i)
    if (auto* image = languageButtons[i].get()) image->sprite = i == chosen ? "button/pressed" : "button";
}

void SettingsPanel::Fields(engine::FieldVisitor& v) const {
  const auto& settings = engine().settings;
  v("open", open());
  v("musicVolume", StoredVolume(settings, kMusicVolume))("effectsVolume", StoredVolume(settings, kEffectsVolume));
  v("fullscreen", StoredFullscreen(settings))("language", LanguageChoiceName(StoredLanguage(settings)));
  v("fullscreenText", fullscreenText);
}

}  // namespace game
