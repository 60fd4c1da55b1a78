/*
 * Writes a battle slot's count label and reports the slot's state; a slot without a text child
 * ignores SetLabel.
 */
#include "game/save/ActiveField.h"

#include <string>

#include "engine/Fields.h"
#include "game/save/Item.h"

namespace game {

void ActiveField::SetLabel(const std::string& text) {
  if (auto* t = label()) t->text = text;
}

void ActiveField::Fields(engine::FieldVisitor& v) const {
  v("isEmpty", isEmpty)("activeItem", activeItem)("image", image())("label", label());
}

}  // namespace game
