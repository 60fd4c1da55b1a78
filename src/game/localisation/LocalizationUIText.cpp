#include "game/localisation/LocalizationUIText.h"

#include "engine/Dump.h"
#include "engine/Graphics.h"
#include "game/localisation/LocalizationManager.h"

namespace game {

void LocalizationUIText::Start() {
  auto* manager = LocalizationManager::Instance();
  auto* text = gameObject().GetComponent<engine::Text>();
  if (manager && text) text->text = manager->GetText(key);
}

void LocalizationUIText::Dump(nlohmann::json& out) const {
  out["key"] = key;
  out["text"] = engine::DumpText(gameObject().GetComponent<engine::Text>());
}

}  // namespace game
