#include "scenes/splash/SplashScene.h"

#include "game/names/SceneNames.h"
#include "scenes/SoundBoard.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/Navigation.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/ServiceObjects.h"

namespace scenes {

void BuildSplash(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  AddLeaderboard(scene);
  AddAdverts(scene);
  auto& toMain = AddMainScene(scene, "MainScene", game::scene::kMain);

  auto& canvas = ui::Canvas(scene, "Canvas");
  ui::Picture(scene, canvas, "Background", "background/splash", {0, 0}, {720, 1280});
  ui::Picture(scene, canvas, "Title", "title", {0, 330}, {640, 320});
  ui::TextButton(scene, canvas, "MainScene.PlayOne", "splash.play", {0, -380}, {440, 120},
                 ui::Call(toMain, &game::MainScene::PlayOne), 40);
}

}  // namespace scenes
