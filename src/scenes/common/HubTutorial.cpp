/*
 * Builds the hub's tutorial: a talking panel with one button per step, the pointing fingers, and
 * the animators that time the hints. Buttons call Tutorial methods, and Tutorial reaches the
 * panel, fingers and animators through the fields filled here. Hint states send messages to the
 * behaviours beside the animator, where HintPlaces holds the fingers and the places to point at.
 * The hub's forge and map panels must be built first, since their fingers are attached to them.
 */
#include <memory>

#include "engine/Animator.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/meta/HintPlaces.h"
#include "game/meta/save.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneLookup.h"
#include "scenes/common/TutorialParts.h"

namespace scenes::tutorial {

namespace {

// Where the hub's hint finger points, set by the hint animation's events.
constexpr engine::Vector2 kAtForge{-30, -330};
constexpr engine::Vector2 kAtInventory{170, -190};

// The hub's hint animation: the counters light up from step four to five; the finger points at
// the forge at the end of the tutorial and at the inventory after the first win; the end of the
// tutorial is written to the save file.
std::shared_ptr<const engine::AnimatorController> HintAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  // Each state sends its message at time 0, so entering the state is what does the work. Idle
  // sends kHideCounters, which is how coming back from Counters ends that hint.
  controller->states = {{"Idle", 1, true, {{0, game::message::kHideCounters}}, {}, {}, {}},
                        {"Counters", 0.8f, true, {{0, game::message::kShowCounters}}, {}, {}, {}},
                        {"Forge", 0.8f, true, {{0, game::message::kPointForge}}, {}, {}, {}},
                        {"Inventory", 0.8f, true, {{0, game::message::kPointInventory}}, {}, {}, {}},
                        {"Done", 0.8f, true, {{0, game::message::kSavel}}, {}, {}, {}}};
  // Forge and Inventory can be entered only from Idle, so kOffTut has to end Counters before
  // kKuzTut can lead to Forge. The full path is Idle, Counters, Idle, Forge, Done. Inventory and
  // Done have no way out.
  controller->transitions = {{"Idle", "Counters", game::parameter::kOnTut, true, false},
                             {"Counters", "Idle", game::parameter::kOffTut, true, false},
                             {"Idle", "Forge", game::parameter::kKuzTut, true, false},
                             {"Idle", "Inventory", game::parameter::kInvTut, true, false},
                             {"Forge", "Done", game::parameter::kOffTut2, true, false}};
  return controller;
}

std::shared_ptr<const engine::AnimatorController> FingerPulse() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Still";
  // The keys rise from 1 to 1.15 at 0.4 and are back at 1 at 0.8, which is also the state's
  // length, so the end of a pulse meets its start without a jump.
  controller->states = {{"Still", 1, true, {}, {}, {}, {}},
                        {"Olimp", 0.8f, true, {}, {}, {}, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}}}};
  controller->transitions = {{"", "Olimp", game::parameter::kOlimtut, true, false}};
  return controller;
}

// The operation's name and its method pointer are passed separately and nothing ties them
// together, so change both at once. All step buttons share one height and size; only x and the
// starting visibility differ.
engine::GameObject& StepButton(engine::Scene& scene, engine::GameObject& window, const std::string& operation,
                               const char* key, float x, bool shown, game::Tutorial& tutorial,
                               void (game::Tutorial::*op)()) {
  auto& button =
      ui::TextButton(scene, window, "Tutorial." + operation, key, {x, -86}, {200, 64}, ui::Call(tutorial, op), 30);
  button.SetActive(shown);
  return button;
}

// The panel lies over the title, between the counters and the hub's buttons, so the hub stays
// usable while it talks; the hub's own panels open over it.
engine::GameObject& AddPanel(engine::Scene& scene, game::Tutorial& tutorial) {
  auto& canvas = ui::Canvas(scene, "TutorialCanvas", 0);
  auto& window = ui::Panel(scene, canvas, "TutorialPanel", "panel", {0, 215}, {680, 320});
  ui::Picture(scene, window, "Hero", "hero", {-245, 30}, {110, 110});
  tutorial.tutorialText = &ui::LocalLabel(scene, window, "tutorial.start", {60, 52}, {450, 150}, 25);
  using T = game::Tutorial;
  // The one button shown at the start. The single buttons all sit at x 65, on top of each other,
  // so each step must hide its button before the next is shown.
  tutorial.buttonPriv = &StepButton(scene, window, "OneStep", "tutorial.open", 65, true, tutorial, &T::OneStep);
  // Yes and No are the one pair shown side by side: at 200 wide they span -140 to 60 and 70 to
  // 270, a gap of 10 centred on the same x of 65.
  tutorial.buttonDa = &StepButton(scene, window, "TwoStep", "common.yes", -40, false, tutorial, &T::TwoStep);
  tutorial.buttonNet = &StepButton(scene, window, "OffTutorial", "common.no", 170, false, tutorial, &T::OffTutorial);
  // A field holds the button shown during a step, not the step it calls: twoStep calls ThreeStep,
  // threeStep calls FourStep and fourStep calls FiveStep. From sixStep on, the field and the
  // operation have the same number.
  tutorial.twoStep = &StepButton(scene, window, "ThreeStep", "common.next", 65, false, tutorial, &T::ThreeStep);
  tutorial.threeStep = &StepButton(scene, window, "FourStep", "common.next", 65, false, tutorial, &T::FourStep);
  tutorial.fourStep = &StepButton(scene, window, "FiveStep", "common.next", 65, false, tutorial, &T::FiveStep);
  tutorial.sixStep = &StepButton(scene, window, "SixStep", "common.next", 65, false, tutorial, &T::SixStep);
  tutorial.sevenStep = &StepButton(scene, window, "SevenStep", "common.next", 65, false, tutorial, &T::SevenStep);
  tutorial.eightStep = &StepButton(scene, window, "EightStep", "common.ok", 65, false, tutorial, &T::EightStep);
  tutorial.panelKuznya = &window;
  window.SetActive(false);
  // The canvas is returned, not the window, so that a finger can be added beside the window and
  // does not vanish when the window is hidden.
  return canvas;
}

}  // namespace

void AddHubTutorial(engine::Scene& scene, game::Tutorial& tutorial) {
  auto& panelCanvas = AddPanel(scene, tutorial);
  auto& counters = Finger(scene, panelCanvas, "CountersHint", {-60, 545});
  auto& hints = ui::Canvas(scene, "TutorialHintCanvas", 0);
  // This finger is stored twice, here and as places.hint below, so Tutorial and HintPlaces act on
  // the same object. It starts at the forge and is the one that has two places.
  tutorial.image2 = &Finger(scene, hints, "Image2", kAtForge);
  tutorial.palec1 = &Finger(scene, hints, "Palec1", {190, -70});

  // The animator, HintPlaces and save share this object because animation events go to the
  // behaviours of the animator's own object. Moving one of them elsewhere would cut it off from
  // the messages.
  auto& holder = scene.CreateObject("TutorialHints", &hints);
  auto& animator = holder.AddComponent<engine::Animator>();
  animator.controller = HintAnimation();
  tutorial.nomanyAnim = &animator;
  auto& places = holder.AddComponent<game::HintPlaces>();
  places.hint = tutorial.image2;
  places.counters = &counters;
  places.atForge = kAtForge;
  places.atInventory = kAtInventory;
  holder.AddComponent<game::save>();

  // The forge's and the map's fingers lie on their panels, beneath what opens over them.
  if (auto* forge = FindInScene(scene, "PanelKuznya")) tutorial.image3 = &Finger(scene, *forge, "Image3", {-60, 250});
  // Without a "BattlePanel" both palec3 and opimAnim stay unset, just as image3 does without
  // "PanelKuznya".
  if (auto* map = FindInScene(scene, "BattlePanel")) {
    auto& palec3 = Finger(scene, *map, "Palec3", {-120, -520});
    auto& pulse = palec3.AddComponent<engine::Animator>();
    pulse.controller = FingerPulse();
    tutorial.palec3 = &palec3;
    tutorial.opimAnim = &pulse;
  }
}

}  // namespace scenes::tutorial
