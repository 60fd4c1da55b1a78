#include "scenes/Scenes.h"

#include "scenes/demo/DemoScene.h"
#include "scenes/gallery/GalleryScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const GameConfig& config) {
  (void)config;
  engine.RegisterScene("Demo", BuildDemo);
  engine.RegisterScene("Gallery", BuildGallery);
}

}  // namespace scenes
