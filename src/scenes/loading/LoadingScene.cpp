/*
 * Sets up a splash picture, a horizontally filled bar and a percentage label, both starting at
 * zero, and hands the bar and the label to a LoadScene component.
 */
#include "scenes/loading/LoadingScene.h"

#include "game/meta/LoadScene.h"
#include "scenes/SoundBoard.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneServices.h"

namespace scenes {

void BuildLoadingScene(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);

  auto& canvas = ui::Canvas(scene, "Canvas");
  ui::Picture(scene, canvas, "Background", "background/splash", {0, 0}, {720, 1280});
  ui::Picture(scene, canvas, "Title", "title", {0, 330}, {560, 280});
  ui::LocalLabel(scene, canvas, "loading.title", {0, -300}, {600, 70}, 44, ui::kLight);
  ui::Picture(scene, canvas, "BarFrame", "bar/frame", {0, -400}, {560, 56});
  // Smaller than the frame and on the same centre, so 10 pixels of rim show at each end and 8
  // above and below.
  auto& bar = ui::Picture(scene, canvas, "Bar", "bar/xp", {0, -400}, {540, 40});
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0;
  auto& percent = ui::Label(scene, canvas, "Progress", {0, -470}, {300, 60}, 36, ui::kLight);
  // Uses LoadScene's own formatter, so the starting text agrees with the empty bar.
  percent.text = game::LoadScene::ProgressText(0);

  auto& loader = scene.CreateObject("LoadScene").AddComponent<game::LoadScene>();
  loader.img = &bar;
  loader.progressTxt = &percent;
}

}  // namespace scenes
