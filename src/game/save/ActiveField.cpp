#include "game/save/ActiveField.h"

#include "engine/Dump.h"
#include "game/save/Item.h"

namespace game {

void ActiveField::SetLabel(const std::string& text) {
  if (auto* t = label()) t->text = text;
}

void ActiveField::Dump(nlohmann::json& out) const {
  out["isEmpty"] = isEmpty;
  out["activeItem"] = engine::DumpObject(activeItem ? &activeItem->gameObject() : nullptr);
  out["image"] = engine::DumpImage(image());
  out["label"] = engine::DumpText(label());
}

}  // namespace game
