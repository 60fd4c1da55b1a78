/*
 * Writes the view's count label and reports its state; a change to `Count` shows only once the
 * label is written again.
 */
#include "game/save/Item.h"

#include <string>

#include "engine/Fields.h"

namespace game {

void Item::ShowPlusCount() {
  if (countTxt) countTxt->text = "+" + std::to_string(Count);
}

void Item::Fields(engine::FieldVisitor& v) const {
  v("Count", Count)("CountInGame", CountInGame)("Max", Max);
  v("available", available)("countable", countable)("isActive", isActive);
  v("countTxt", countTxt)("imgToCopyInActive", imgToCopyInActive)("lockImg", lockImg);
  v("shown", gameObject().activeInHierarchy());
}

}  // namespace game
