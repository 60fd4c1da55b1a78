/*
 * Turns two messages sent to this object into calls: one sets off the HephaistosScripts object
 * that Awake looked up, if there is one, and the other removes this object itself.
 */
#include "game/battle/AttScripts.h"

#include "engine/Fields.h"
#include "game/battle/HephaistosScripts.h"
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

void AttScripts::Fields(engine::FieldVisitor& v) const { v("hephaistosScripts", hephaistosScripts); }

}  // namespace game
