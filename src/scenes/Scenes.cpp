/*
 * Ties scene names to the functions that build those scenes. One configuration, completed with the
 * level data, is copied into the lambdas, so they can still run after RegisterScenes has returned
 * and the caller's own copy is gone.
 */
#include "scenes/Scenes.h"

#include "game/names/SceneNames.h"
#include "scenes/arena/ArenaScene.h"
#include "scenes/buster/BusterScene.h"
#include "scenes/common/LevelData.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/extraction/ExtractionScene.h"
#include "scenes/gallery/GalleryScene.h"
#include "scenes/hello/HelloScene.h"
#include "scenes/inventory/InventoryScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainSceneBuild.h"
#include "scenes/splash/SplashScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const GameConfig& given) {
  GameConfig config = given;
  // Has to be set before the first registration: each lambda copies config as it stands at that
  // moment.
  config.levelData = LevelDataOf(given);
  engine.RegisterScene(game::scene::kDemo, [config](engine::Scene& s) { BuildDemo(s, config); });
  engine.RegisterScene(game::scene::kGallery, BuildGallery);
  engine.RegisterScene(game::scene::kHello, [config](engine::Scene& s) { BuildHello(s, config); });
  engine.RegisterScene(game::scene::kArena, [config](engine::Scene& s) { BuildArena(s, config); });
  engine.RegisterScene(game::scene::kExtraction, [config](engine::Scene& s) { BuildExtraction(s, config); });
  engine.RegisterScene(game::scene::kSplash, [config](engine::Scene& s) { BuildSplash(s, config); });
  // MainSceneSteps is called right here, and what it returns is registered, while the lambdas call
  // their builders only when they are run.
  engine.RegisterScene(game::scene::kMain, MainSceneSteps(config));
  engine.RegisterScene(game::scene::kLoadingScene, [config](engine::Scene& s) { BuildLoadingScene(s, config); });
  engine.RegisterScene(game::scene::kInventoryNew, [config](engine::Scene& s) { BuildInventory(s, config); });
  engine.RegisterScene(game::scene::kBuster, [config](engine::Scene& s) { BuildBuster(s, config); });
}

}  // namespace scenes
