#include "game/rules/GoalPanel.h"

#include "engine/Dump.h"

namespace game {

void GoalPanel::SetUp() {
  if (thisImage) thisImage->sprite = thisSprite;
  if (thisText) thisText->text = thisStreig;
}

void GoalPanel::Dump(nlohmann::json& out) const {
  out["thisImage"] = engine::DumpImage(thisImage.get());
  out["thisSprite"] = thisSprite;
  out["thisText"] = engine::DumpText(thisText.get());
  out["thisStreig"] = thisStreig;
}

}  // namespace game
