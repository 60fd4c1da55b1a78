/*
 * Drives the forging hero: AttStart pulses the animator, while two messages registered in Awake
 * show the sparks and play the hammer sound.
 */
#include "game/battle/HephaistosBuster.h"

#include "engine/Fields.h"
#include "game/battle/Pulse.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/presentation/SoundManager.h"

namespace game {

void HephaistosBuster::Awake() {
  OnMessage(message::kKovkaEff, [this] { KovkaEff(); });
  OnMessage(message::kSoundMolot, [this] { SoundMolot(); });
}

void HephaistosBuster::Start() { soundManager = FindObjectOfType<SoundManager>(); }

// This class never looks up animatorPers, so it has to be assigned from outside.
void HephaistosBuster::AttStart() { StartSequence(PulseCo(animatorPers, parameter::kKovka)); }

void HephaistosBuster::KovkaEff() {
  // Only switches the effect on; nothing in this class hides it again.
  if (auto* effect = kovkaEff.get()) effect->SetActive(true);
}

void HephaistosBuster::SoundMolot() {
  if (soundManager) soundManager->Molot();
}

void HephaistosBuster::Fields(engine::FieldVisitor& v) const {
  v("animatorPers", animatorPers)("kovkaEff", kovkaEff)("soundManager", soundManager);
}

}  // namespace game
