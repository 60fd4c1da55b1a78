/*
 * Spawns demons from an endless coroutine begun in Start, while Update polls for the end of the
 * level and then shuts the spawning down.
 */
#include "game/battle/GameController.h"

#include "engine/Fields.h"
#include "game/battle/Shot1.h"
#include "game/rules/EndGameManager.h"

namespace game {

void GameController::Start() {
  endGame_ = FindObjectOfType<EndGameManager>();
  StartSequence(SpawnWavesCo());
}

void GameController::Update() {
  if (!endGame_ || !endGame_->Ended()) return;
  StopAllSequences();
  for (Shot1* demon : engine().FindObjectsOfType<Shot1>()) demon->Halt();
  // Switching itself off makes the shutdown a one-time step.
  SetEnabled(false);
}

engine::Sequence GameController::SpawnWavesCo() {
  co_await engine::Seconds{startWave};
  for (;;) {
    for (int i = 0; i < hazerCount; ++i) {
      if (engine::GameObject* at = spawnPos.get())
        Instantiate(hazard, at->transform.position(), at->transform.rotation());
      // This pause also follows the last demon, so with spawnWave 1 and wait 4 the next wave comes
      // 5 seconds after it.
      co_await engine::Seconds{spawnWave};
    }
    co_await engine::Seconds{wait};
  }
}

void GameController::Fields(engine::FieldVisitor& v) const {
  v("hazard", hazard)("spawnPos", spawnPos)("hazerCount", hazerCount);
  v("spawnWave", spawnWave)("startWave", startWave)("wait", wait);
}

}  // namespace game
