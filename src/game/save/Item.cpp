#include "game/save/Item.h"

#include <string>

#include "engine/Dump.h"

namespace game {

void Item::ShowPlusCount() {
  if (countTxt) countTxt->text = "+" + std::to_string(Count);
}

void Item::Dump(nlohmann::json& out) const {
  out["Count"] = Count;
  out["CountInGame"] = CountInGame;
  out["Max"] = Max;
  out["available"] = available;
  out["countable"] = countable;
  out["isActive"] = isActive;
  out["countTxt"] = engine::DumpText(countTxt.get());
  out["imgToCopyInActive"] = engine::DumpImage(imgToCopyInActive.get());
  out["lockImg"] = engine::DumpImage(lockImg.get());
  out["shown"] = gameObject().activeInHierarchy();
}

}  // namespace game
