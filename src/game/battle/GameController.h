#pragma once

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace game {

class EndGameManager;

// The arena's spawner: waves of demons from one spawn point, from the scene's start until the
// level ends. Then the waves stop and the demons on the stage stand still, so that nothing piles
// up behind the result panel.
class GameController : public engine::Behaviour {
 public:
  engine::Template hazard;
  engine::ObjectHandle spawnPos;
  int hazerCount = 0;   // demons per wave
  float spawnWave = 0;  // seconds after each demon of a wave
  float startWave = 0;  // seconds before the first wave
  float wait = 0;       // seconds after a wave's last pause, before the next wave

  void Start() override;
  void Update() override;

  const char* DumpName() const override { return "GameController"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  engine::Sequence SpawnWavesCo();
  engine::Ref<EndGameManager> endGame_;
};

}  // namespace game
