/*
 * Looks the key up once, in Start, and writes the result into the Text on the same object. Without
 * a manager or a Text nothing is written, so the control keeps what it showed.
 */
#include "game/localisation/LocalizationUIText.h"

#include "engine/Fields.h"
#include "engine/Graphics.h"
#include "game/localisation/LocalizationManager.h"

namespace game {

void LocalizationUIText::Start() {
  auto* manager = LocalizationManager::Instance();
  auto* text = gameObject().GetComponent<engine::Text>();
  if (manager && text) text->text = manager->GetText(key);
}

void LocalizationUIText::Fields(engine::FieldVisitor& v) const {
  v("key", key)("text", gameObject().GetComponent<engine::Text>());
}

}  // namespace game
