/*
 * Looks keys up through the current manager and gives "Undefined" without one, the same answer
 * GetText has for an unknown key.
 */
#include "game/localisation/Phrase.h"

#include "game/localisation/LocalizationManager.h"

namespace game {

std::string Phrase(const std::string& key) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  return manager ? manager->GetText(key) : "Undefined";
}

std::string Phrase(const std::string& key, int n) {
  std::string text = Phrase(key);
  static constexpr std::string_view kSlot = "{n}";
  // Only the first "{n}" is replaced; a text without one comes back unchanged.
  if (auto at = text.find(kSlot); at != std::string::npos) text.replace(at, kSlot.size(), std::to_string(n));
  return text;
}

}  // namespace game
