#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/save/InventoryManager.h"

namespace game {

// Rings the item view or slot that the inventory has picked and names its item, so the player
// sees what Take and Remove act on.
class PickMarker : public engine::Behaviour {
 public:
  engine::Ref<InventoryManager> manager;
  engine::ObjectHandle ring;
  engine::Ref<engine::Text> caption;
  std::vector<std::pair<engine::ObjectHandle, std::string>> captions;  // item view, name key

  void Update() override;
};

}  // namespace game
