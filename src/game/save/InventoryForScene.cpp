/*
 * Keeps `instance` pointing at the table created last; a table being destroyed clears it only if
 * it is still the one in use.
 */
#include "game/save/InventoryForScene.h"

#include "engine/Fields.h"

namespace game {

InventoryForScene* InventoryForScene::instance = nullptr;

void InventoryForScene::Awake() { instance = this; }

void InventoryForScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void InventoryForScene::Fields(engine::FieldVisitor& v) const {
  v("instance", instance ? &instance->gameObject() : nullptr);
  v("sprites", sprites);
}

}  // namespace game
