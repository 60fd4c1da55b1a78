/*
 * Go records the target and opens the loading scene; the LoadScene object there starts a sequence
 * that loads the target and redraws the progress once a frame until it is done.
 */
#include "game/meta/LoadScene.h"

#include <cmath>

#include "engine/Fields.h"
#include "game/names/SceneNames.h"

namespace game {

// Static, because Go sets it before the loading scene's own object exists to read it.
std::string LoadScene::levelName;

void LoadScene::Go(engine::Engine& engine, const std::string& scene) {
  levelName = scene;
  engine.LoadScene(scene::kLoadingScene);
}

std::string LoadScene::ProgressText(float progress) {
  return std::to_string(static_cast<int>(std::lround(progress * 100.f))) + " %";
}

void LoadScene::Start() { StartSequence(LoadCo()); }

engine::Sequence LoadScene::LoadCo() {
  // An unknown scene is logged by the engine and the screen stays.
  auto load = engine().LoadSceneAsync(levelName);
  if (!load) co_return;
  while (!load->isDone) {
    progressNum = load->progress();
    if (img) img->fillAmount = progressNum;
    if (progressTxt) progressTxt->text = ProgressText(progressNum);
    // Hands control back until the next frame; without it the loop would spin inside one frame.
    co_await engine::NextFrame{};
  }
}

void LoadScene::Fields(engine::FieldVisitor& v) const {
  v("levelName", levelName)("img", img)("progressTxt", progressTxt)("progressNum", progressNum);
}

}  // namespace game
