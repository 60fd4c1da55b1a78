#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace game {

// The slot pictures of every catalogue entry, for the battle slots.
class InventoryForScene : public engine::Behaviour {
 public:
  static InventoryForScene* instance;   // the table in use
  std::array<std::string, 16> sprites;  // picture names by catalogue index

  // Set at creation rather than at start, so that the slots find it whichever starts first.
  void Awake() override;
  void OnDestroy() override;

  const char* DumpName() const override { return "InventoryForScene"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
