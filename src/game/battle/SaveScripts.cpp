/*
 * Plays the block sound and pulses the save animation for one frame on each Save call.
 */
#include "game/battle/SaveScripts.h"

#include "engine/Fields.h"
#include "game/battle/Pulse.h"
#include "game/names/AnimatorParameters.h"
#include "game/presentation/SoundManager.h"

namespace game {

// The animator is on this same object, while the sound manager has to be searched for in Start.
void SaveScripts::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void SaveScripts::Start() { soundManager = FindObjectOfType<SoundManager>(); }

void SaveScripts::Save() {
  if (soundManager) soundManager->SaveSound();
  StartSequence(PulseCo(animatorPersSave, parameter::kSave));
}

void SaveScripts::Fields(engine::FieldVisitor& v) const {
  v("animatorPersSave", animatorPersSave)("soundManager", soundManager);
}

}  // namespace game
