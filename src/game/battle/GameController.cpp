#include "game/battle/GameController.h"

#include "engine/Fields.h"

namespace game {

void GameController::Start() { StartSequence(SpawnWavesCo()); }

engine::Sequence GameController::SpawnWavesCo() {
  co_await engine::Seconds{startWave};
  for (;;) {
    for (int i = 0; i < hazerCount; ++i) {
      if (engine::GameObject* at = spawnPos.get())
        Instantiate(hazard, at->transform.position(), at->transform.rotation());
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
