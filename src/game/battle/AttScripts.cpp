#include "game/battle/AttScripts.h"

#include "engine/Fields.h"
#include "game/battle/HephaistosScripts.h"

namespace game {

void AttScripts::Awake() {
  hephaistosScripts = FindObjectOfType<HephaistosScripts>();
  OnMessage("DamageHero", [this] { DamageHero(); });
  OnMessage("Destroy", [this] { Destroy(); });
}

void AttScripts::DamageHero() {
  if (hephaistosScripts) hephaistosScripts->HepestTrigger();
}

void AttScripts::Destroy() { Behaviour::Destroy(&gameObject()); }

void AttScripts::Fields(engine::FieldVisitor& v) const { v("hephaistosScripts", hephaistosScripts); }

}  // namespace game
