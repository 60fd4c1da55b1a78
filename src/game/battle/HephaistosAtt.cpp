/*
 * Answers the strong-attack port by starting a pulse on this object's own animator, which Awake
 * has to fetch before Gratt is called.
 */
#include "game/battle/HephaistosAtt.h"

#include "engine/Fields.h"
#include "game/battle/Pulse.h"
#include "game/names/AnimatorParameters.h"

namespace game {

void HephaistosAtt::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HephaistosAtt::Gratt() { StartSequence(PulseCo(animatorPersSave, parameter::kGratt)); }

void HephaistosAtt::Fields(engine::FieldVisitor& v) const { v("animatorPersSave", animatorPersSave); }

}  // namespace game
