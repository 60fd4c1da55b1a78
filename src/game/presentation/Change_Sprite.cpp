/*
 * On a press of mouse button 0, hides the whole list and shows the next entry, wrapping round at
 * the end.
 */
#include "game/presentation/Change_Sprite.h"

#include "engine/Fields.h"

namespace game {

void Change_Sprite::Update() {
  if (!engine().input.GetMouseButtonDown(0) || Archers.empty()) return;
  for (auto& archer : Archers)
    if (auto* o = archer.get()) o->SetActive(false);
  // With three entries the index goes 0, 1, 2; then 3 exceeds 2 and becomes 0.
  ++currentArcher;
  if (currentArcher > static_cast<int>(Archers.size()) - 1) currentArcher = 0;
  if (auto* shown = Archers[static_cast<size_t>(currentArcher)].get()) shown->SetActive(true);
}

void Change_Sprite::Fields(engine::FieldVisitor& v) const { v("Archers", Archers)("currentArcher", currentArcher); }

}  // namespace game
