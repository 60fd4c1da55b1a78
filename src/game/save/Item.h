#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// One view of the inventory's item list, standing for the catalogue entry of the same index.
// Between the screen's enabling and disabling the counts live here, not in the record.
class Item : public engine::Behaviour {
 public:
  int Count = 0;
  int CountInGame = 0;
  int Max = 0;
  bool available = false;
  bool countable = false;
  bool isActive = false;
  engine::Ref<engine::Text> countTxt;  // may be absent
  engine::Ref<engine::Image> imgToCopyInActive;
  engine::Ref<engine::Image> lockImg;

  // The label "+" and `Count`, when the view has one.
  void ShowPlusCount();

  const char* DumpName() const override { return "Item"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
