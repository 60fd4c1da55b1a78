/*
 * Gives two gods their reactions to ordinary hits: Ares pulses his animator, Aphrodite plays
 * sounds.
 */
#include "game/battle/Gods.h"

#include "game/presentation/SoundManager.h"

namespace game {

void Ares::HitPointsHit() { StartSequence(StarPainCo()); }

void Aphrodite::ArmourHit() {
  if (soundManager) soundManager->SaveSound();
}

void Aphrodite::HitPointsHit() {
  if (soundManager) soundManager->Famale();
}

}  // namespace game
