/*
 * Creates the scene's Tutorial and picks by scene name which builders fill it in. Fields that a
 * scene's builders don't touch keep their defaults, so what Tutorial can reach differs from scene
 * to scene. In the hub this has to run after the panels that carry fingers are built.
 */
#include "scenes/common/TutorialObjects.h"

#include "game/meta/save.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/TutorialParts.h"

namespace scenes {

namespace tutorial {

engine::GameObject& Finger(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Vector2 at) {
  auto& finger = ui::Picture(scene, parent, name, "finger", at, {96, 96}).gameObject();
  finger.SetActive(false);
  return finger;
}

}  // namespace tutorial

void AddTutorial(engine::Scene& scene) {
  auto& tutorial = scene.CreateObject(game::object::kTutorial).AddComponent<game::Tutorial>();
  const std::string& kind = scene.name();
  if (kind == game::scene::kMain) {
    // No save is added in this branch because AddHubTutorial puts one on its hints object.
    tutorial::AddHubTutorial(scene, tutorial);
  } else if (kind == game::scene::kInventoryNew) {
    // Points at the button that takes the picked item into battle.
    auto& canvas = ui::Canvas(scene, "TutorialCanvas", 5);
    tutorial.palec1 = &tutorial::Finger(scene, canvas, "Palec1", {-70, -330});
    scene.CreateObject("save").AddComponent<game::save>();
  } else {
    // Any scene name other than the two above lands here and gets the battle panels.
    tutorial::AddBattlePanels(scene, tutorial);
    if (kind == game::scene::kHello) tutorial::AddBattleTutorial(scene, tutorial);
    scene.CreateObject("save").AddComponent<game::save>();
  }
}

}  // namespace scenes
