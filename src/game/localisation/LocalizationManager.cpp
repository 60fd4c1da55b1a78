/*
 * On Awake the manager turns the scene's system language into a language number and reads the
 * listed files into `languages`. GetText scans that list on each call, first by number and then by
 * key, so it has texts to give only once Awake has filled the list. Callers reach the manager
 * through the static `instance`, which Awake sets and OnDestroy gives up.
 */
#include "game/localisation/LocalizationManager.h"

#include "engine/Fields.h"
#include "game/localisation/LanguageFile.h"

namespace game {

LocalizationManager* LocalizationManager::instance = nullptr;

namespace {

// English has no case of its own: it shares number 0 with Unknown, so a device in an unlisted
// language reads the texts numbered 0.
int LanguageIdOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Russian: return 1;
    case SystemLanguage::Ukrainian: return 2;
    case SystemLanguage::German: return 3;
    case SystemLanguage::French: return 4;
    case SystemLanguage::Spanish: return 5;
    default: return 0;
  }
}

}  // namespace

void LocalizationManager::Awake() {
  instance = this;
  currentLanguageID = LanguageIdOf(systemLanguage);
  for (const auto& file : languageFiles) {
    auto read = ReadLanguageFile(file);
    if (read.repaired > 0)
      engine().log.Write("language file " + file.generic_string() + ": " + std::to_string(read.repaired) +
                         " texts were not UTF-8 and show U+FFFD in their bad bytes");
    if (read.language) {
      languages.push_back(std::move(*read.language));
    } else {
      // A broken file costs its own texts only; the other languages still serve.
      engine().log.Write("language file skipped: " + file.generic_string() + ": " + read.error);
    }
  }
}

void LocalizationManager::OnDestroy() {
  // A manager created later may already hold the place; destroying the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

std::string LocalizationManager::GetText(const std::string& key) const {
  // Files that share a number act as one language, searched in file order.
  for (const auto& language : languages) {
    if (language.languageID != currentLanguageID) continue;
    for (const auto& entry : language.textKeyValueList) {
      // The first match wins: the same key further on under this number is not reached.
      if (entry.key == key) return entry.value;
    }
  }
  return "Undefined";
}

void LocalizationManager::Fields(engine::FieldVisitor& v) const {
  v("instance", instance ? &instance->gameObject() : nullptr);
  v("systemLanguage", SystemLanguageName(systemLanguage))("currentLanguageID", currentLanguageID);
  v.Array("languageFiles", [&] {
    for (const auto& file : languageFiles) v(nullptr, file.generic_string());
  });
  v("languages", languages);
}

}  // namespace game
