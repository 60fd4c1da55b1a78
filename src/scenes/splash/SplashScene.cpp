/*
 * Fills the title scene in two steps: first the shared services, sound, leaderboard and advert
 * objects, then a canvas with the pictures, the poses and the play button. The MainScene object
 * has to exist before the button, whose call is bound to it.
 */
#include "scenes/splash/SplashScene.h"

#include "game/names/SceneNames.h"
#include "game/presentation/Change_Sprite.h"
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
  // At the volcano's foot the smith answers every tap with his next pose.
  auto& poses = ui::Element(scene, canvas, "HeroPoses", {-215, -150}, {160, 172});
  auto& change = poses.AddComponent<game::Change_Sprite>();
  for (const char* pose : {"hero", "hero/attack", "hero/forge"}) {
    auto& picture = ui::Picture(scene, poses, "HeroPose", pose, {0, 0}, {160, 172});
    // Archers is empty only for the first pose, so "hero" starts visible and the other two hidden.
    // Adding to the list before this check would hide all three.
    picture.gameObject().SetActive(change.Archers.empty());
    change.Archers.emplace_back(&picture.gameObject());
  }
  ui::TextButton(scene, canvas, "MainScene.PlayOne", "splash.play", {0, -380}, {440, 120},
                 ui::Call(toMain, &game::MainScene::PlayOne), 40);
}

}  // namespace scenes
