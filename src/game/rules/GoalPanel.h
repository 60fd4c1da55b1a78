#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// One goal or reward panel: an icon and a line of text, filled in by its creator.
class GoalPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> thisImage;
  std::string thisSprite;  // picture name
  engine::Ref<engine::Text> thisText;
  std::string thisStreig;  // the text shown first

  void Start() override { SetUp(); }
  void SetUp();

  const char* DumpName() const override { return "GoalPanel"; }
  void Fields(engine::FieldVisitor& v) const override;
  bool DumpAsArray() const override { return true; }
};

}  // namespace game
