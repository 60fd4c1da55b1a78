// What the inventory asks of the rest of the game. The class that answers takes this as a base
// class, so the inventory finds it by type and does without it in a scene that lacks it.
#pragma once

namespace game {

// Tutorial: its inventory steps end when the player leaves the inventory.
class InventoryTutorial {
 public:
  virtual void InvenTutExitOff() = 0;

 protected:
  ~InventoryTutorial() = default;
};

}  // namespace game
