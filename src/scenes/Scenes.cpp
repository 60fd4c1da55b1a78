#include "scenes/Scenes.h"

#include "scenes/demo/DemoScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const GameConfig& config) {
  (void)config;
  engine.RegisterScene("Demo", BuildDemo);
}

}  // namespace scenes
