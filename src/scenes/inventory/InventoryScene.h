#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The inventory "InventoryNew": the item list, the four battle slots, take and remove, and the
// way back to the hub.
void BuildInventory(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes
