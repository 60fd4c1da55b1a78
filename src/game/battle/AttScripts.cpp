#include "game/battle/AttScripts.h"

#include "game/battle/HephaistosScripts.h"
#include "game/board/BoardDump.h"
#include "game/names/Messages.h"

namespace game {

void AttScripts::Awake() {
  hephaistosScripts = FindObjectOfType<HephaistosScripts>();
  OnMessage(message::kDamageHero, [this] { DamageHero(); });
  OnMessage(message::kDestroy, [this] { Destroy(); });
}

void AttScripts::DamageHero() {
  if (hephaistosScripts) hephaistosScripts->HepestTrigger();
}

void AttScripts::Destroy() { Behaviour::Destroy(&gameObject()); }

void AttScripts::Dump(nlohmann::json& out) const { out["hephaistosScripts"] = DumpRef(hephaistosScripts); }

}  // namespace game
