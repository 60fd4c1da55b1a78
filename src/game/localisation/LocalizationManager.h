#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/localisation/Language.h"
#include "game/localisation/SystemLanguage.h"

namespace game {

// Serves the menu texts: reads every language file when it is created and answers by key in
// the device's language. The manager created last is the one in use.
class LocalizationManager : public engine::Behaviour {
 public:
  static LocalizationManager* Instance() { return instance; }

  SystemLanguage systemLanguage = SystemLanguage::Unknown;  // the device's; set in the scene
  int currentLanguageID = 0;
  std::vector<std::filesystem::path> languageFiles;  // set in the scene
  std::vector<Language> languages;

  void Awake() override;
  void OnDestroy() override;

  // The text of `key` (exact, case-sensitive) in the current language, or "Undefined".
  std::string GetText(const std::string& key) const;

  const char* DumpName() const override { return "LocalizationManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  static LocalizationManager* instance;
};

}  // namespace game
