#include "scenes/Scenes.h"

#include "scenes/demo/DemoScene.h"
#include "scenes/gallery/GalleryScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const GameConfig& config) {
  engine.RegisterScene("Demo", [config](engine::Scene& s) { BuildDemo(s, config); });
  engine.RegisterScene("Gallery", BuildGallery);
}

}  // namespace scenes
