#include "game/battle/GameController.h"

#include "engine/Dump.h"
#include "game/board/BoardDump.h"

namespace game {

void GameController::Start() { StartSequence(SpawnWavesCo()); }

engine::Sequence GameController::SpawnWavesCo() {
  co_await engine::Seconds{startWave};
  for (;;) {
    for (int i = 0; i < hazerCount; ++i) {
      if (engine::GameObject* at = spawnPos.get()) Instantiate(hazard, at->transform.position(), at->transform.rotation());
      co_await engine::Seconds{spawnWave};
    }
    co_await engine::Seconds{wait};
  }
}

void GameController::Dump(nlohmann::json& out) const {
  out["hazard"] = DumpTemplate(hazard);
  out["spawnPos"] = engine::DumpObject(spawnPos.get());
  out["hazerCount"] = hazerCount;
  out["spawnWave"] = engine::JsonFloat(spawnWave);
  out["startWave"] = engine::JsonFloat(startWave);
  out["wait"] = engine::JsonFloat(wait);
}

}  // namespace game
