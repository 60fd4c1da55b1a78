/*
 * Copies the stored picture name and text into whichever widgets are set; GoalManager later writes
 * progress straight to thisText.
 */
#include "game/rules/GoalPanel.h"

#include "engine/Fields.h"

namespace game {

void GoalPanel::SetUp() {
  if (thisImage) thisImage->sprite = thisSprite;
  if (thisText) thisText->text = thisStreig;
}

void GoalPanel::Fields(engine::FieldVisitor& v) const {
  v("thisImage", thisImage)("thisSprite", thisSprite)("thisText", thisText)("thisStreig", thisStreig);
}

}  // namespace game
