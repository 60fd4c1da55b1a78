/*
 * Plays the shield flash on request: Save starts a sequence that pulses the animator found in
 * Awake, handing PulseCo the flash time of 0.1 seconds.
 */
#include "game/battle/HSaveScript.h"

#include "engine/Fields.h"
#include "game/battle/Pulse.h"
#include "game/names/AnimatorParameters.h"

namespace game {

void HSaveScript::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HSaveScript::Save() { StartSequence(StartSaveCo()); }

engine::Sequence HSaveScript::StartSaveCo() { return PulseCo(animatorPersSave, parameter::kHsave, kFlash); }

void HSaveScript::Fields(engine::FieldVisitor& v) const { v("animatorPersSave", animatorPersSave); }

}  // namespace game
