#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class Item;

// One of the inventory's battle slots: its image shows the item placed in it (disabled while
// empty), its child text the slot's count label.
class ActiveField : public engine::Behaviour {
 public:
  bool isEmpty = true;
  engine::Ref<Item> activeItem;

  engine::Image* image() const { return gameObject().GetComponent<engine::Image>(); }
  engine::Text* label() const { return gameObject().GetComponentInChildren<engine::Text>(true); }
  void SetLabel(const std::string& text);

  const char* DumpName() const override { return "ActiveField"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
