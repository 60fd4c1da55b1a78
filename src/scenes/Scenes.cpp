#include "scenes/Scenes.h"

#include "scenes/arena/ArenaScene.h"
#include "scenes/buster/BusterScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/extraction/ExtractionScene.h"
#include "scenes/gallery/GalleryScene.h"
#include "scenes/hello/HelloScene.h"
#include "scenes/inventory/InventoryScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainSceneBuild.h"
#include "scenes/splash/SplashScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const GameConfig& config) {
  engine.RegisterScene("Demo", [config](engine::Scene& s) { BuildDemo(s, config); });
  engine.RegisterScene("Gallery", BuildGallery);
  engine.RegisterScene("hello", [config](engine::Scene& s) { BuildHello(s, config); });
  engine.RegisterScene("arena", [config](engine::Scene& s) { BuildArena(s, config); });
  engine.RegisterScene("extraction", [config](engine::Scene& s) { BuildExtraction(s, config); });
  engine.RegisterScene("Splash", [config](engine::Scene& s) { BuildSplash(s, config); });
  engine.RegisterScene("Main", MainSceneSteps(config));
  engine.RegisterScene("LoadingScene", [config](engine::Scene& s) { BuildLoadingScene(s, config); });
  engine.RegisterScene("InventoryNew", [config](engine::Scene& s) { BuildInventory(s, config); });
  engine.RegisterScene("buster", [config](engine::Scene& s) { BuildBuster(s, config); });
}

}  // namespace scenes
