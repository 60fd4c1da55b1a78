/*
 * Builds a popup that starts out of sight on a canvas of its own. One holder object carries the
 * animator, the NoMoney component and the panel switch, while the dark shade below it carries the
 * window with its texts and buttons. Both buttons call methods of NoMoney, which is handed the
 * animator, and each clip sends a show or hide message at time 0.
 */
#include <memory>

#include "engine/Animator.h"
#include "game/meta/NoMoney.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/presentation/PanelSwitch.h"
#include "scenes/common/MenuUi.h"
#include "scenes/main/MainParts.h"

namespace scenes::main {

namespace {

// parameter::kNMon pops the panel in, parameter::kNMoff takes it away.
std::shared_ptr<const engine::AnimatorController> NoMoneyAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Hidden";
  // The closing list of keys rises from 0.8 at time 0 to 1 at 0.2, the clip's own length, so the
  // pop ends with the clip.
  engine::AnimationClip shown{"Shown", 0.2f, false, {{0, game::message::kShowPanel}}, {}, {}, {{0, 0.8f}, {0.2f, 1}}};
  engine::AnimationClip hidden{"Hidden", 0.1f, false, {{0, game::message::kHidePanel}}, {}, {}, {}};
  controller->states = {shown, hidden};
  controller->transitions = {{"", "Shown", game::parameter::kNMon, true, false},
                             {"", "Hidden", game::parameter::kNMoff, true, false}};
  return controller;
}

}  // namespace

void BuildNoMoney(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "NoMoneyCanvas", 3);
  auto& holder = scene.CreateObject("NoMoney", &canvas);
  auto& animator = holder.AddComponent<engine::Animator>();
  animator.controller = NoMoneyAnimation();
  auto& noMoney = holder.AddComponent<game::NoMoney>();
  noMoney.nomanyAnim = &animator;

  auto& shade = ui::Panel(scene, holder, "NoMoneyPanel", "panel/dark", {0, 0}, {720, 1280});
  shade.GetComponent<engine::Image>()->color.a = 0.6f;
  holder.AddComponent<game::PanelSwitch>().panel = &shade;
  auto& window = ui::Panel(scene, shade, "Window", "panel", {0, 0}, {600, 520});
  ui::LocalLabel(scene, window, "nomoney.title", {0, 180}, {520, 70}, 44);
  ui::Label(scene, window, "NoMoneyText", {0, 60}, {520, 150}, 32);
  ui::TextButton(scene, window, "NoMoney.NoMoneyOut", "nomoney.video", {0, -90}, {420, 96},
                 ui::Call(noMoney, &game::NoMoney::NoMoneyOut));
  ui::Back(ui::TextButton(scene, window, "NoMoney.NoMoneyExit", "common.close", {0, -200}, {300, 86},
                          ui::Call(noMoney, &game::NoMoney::NoMoneyExit)));
  // Deactivated last, and only the shade: the holder, its animator and the switch stay active.
  shade.SetActive(false);
}

}  // namespace scenes::main
