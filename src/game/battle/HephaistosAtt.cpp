#include "game/battle/HephaistosAtt.h"

#include "engine/Fields.h"
#include "game/battle/Pulse.h"

namespace game {

void HephaistosAtt::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HephaistosAtt::Gratt() { StartSequence(PulseCo(animatorPersSave, "gratt")); }

void HephaistosAtt::Fields(engine::FieldVisitor& v) const { v("animatorPersSave", animatorPersSave); }

}  // namespace game
