#include "game/save/InventoryForScene.h"

#include "engine/Dump.h"

namespace game {

InventoryForScene* InventoryForScene::instance = nullptr;

void InventoryForScene::Awake() { instance = this; }

void InventoryForScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void InventoryForScene::Dump(nlohmann::json& out) const {
  out["instance"] = engine::DumpObject(instance ? &instance->gameObject() : nullptr);
  out["sprites"] = sprites;
}

}  // namespace game
