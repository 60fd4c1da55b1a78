/*
 * Drives the guide by switching scene objects on and off, with the record's tutorial flags
 * deciding which hints show. Awake notes the scene name and binds the messages; Start then looks
 * up the board, the sound and the record, so `store_` is null until it has run. The step methods
 * show one object, hide the previous one and swap the text, but keep no step counter, so the order
 * lives in whatever calls them. The menu and info panels share one open and close path, which also
 * stops the game clock where Pauses is true.
 */
#include "game/meta/Tutorial.h"

#include "engine/Fields.h"
#include "game/board/_Board.h"
#include "game/localisation/LocalizationManager.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/names/SceneNames.h"
#include "game/presentation/AnimatorState.h"
#include "game/presentation/SoundManager.h"
#include "game/save/GameData.h"

namespace game {

namespace {

void SetShown(const engine::ObjectHandle& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

// Without a localisation manager the text is empty, so a step blanks its label rather than keeping
// the old words.
std::string Text(const char* key) {
  auto* texts = LocalizationManager::Instance();
  return texts ? texts->GetText(key) : std::string();
}

}  // namespace

void Tutorial::Awake() {
  lname = engine().activeSceneName();
  // The hub and the battle start send these by name, to whichever scene has a tutorial.
  OnMessage(message::kBattleGetTut, [this] { BattleGetTut(); });
  OnMessage(message::kSecondTutorial2, [this] { SecondTutorial2(); });
  OnMessage(message::kGetTuturial, [this] { GetTuturial(); });
}

// `tutorialInvGo` separates the two hub hints: before it the inventory hint can show, after it the
// battle hint, until `tutorialHello` ends that too. The forge panel is tested on its own flag, so
// it can show beside either.
void Tutorial::Start() {
  board_ = FindObjectOfType<_Board>();
  sound_ = FindObjectOfType<SoundManager>();
  store_ = GameData::gameData;
  if (!store_) return;
  const SaveData& r = store_->saveData;
  if (lname == scene::kMain) {
    if (!r.tutorial) SetShown(panelKuznya, true);
    if (r.tutorialInventar && !r.tutorialInvGo) {
      SetShown(image2, true);
      if (nomanyAnim) nomanyAnim->SetBool(parameter::kInvTut, true);
    }
    if (r.tutorialInvGo && !r.tutorialHello) {
      SetShown(palec1, true);
      if (nomanyAnim) nomanyAnim->SetBool(parameter::kBattTut, true);
    }
  } else if (lname == scene::kInventoryNew) {
    InvenTutExit();
  }
}

void Tutorial::Step(const char* key, engine::ObjectHandle& show, engine::ObjectHandle& hide) {
  SetShown(show, true);
  SetShown(hide, false);
  if (tutorialText) tutorialText->text = Text(key);
}

// Lowers the opposite flag in the same call, so the pair is not left raised together. Swapping the
// arguments takes a hint back, as FiveStep does after FourStep.
void Tutorial::SetHints(const char* on, const char* off) {
  if (!nomanyAnim) return;
  nomanyAnim->SetBool(on, true);
  nomanyAnim->SetBool(off, false);
}

void Tutorial::OneStep() {
  SetShown(buttonNet, true);
  Step("tut1", buttonDa, buttonPriv);
}

void Tutorial::TwoStep() {
  SetShown(buttonNet, false);
  Step("tut2", twoStep, buttonDa);
}

void Tutorial::ThreeStep() { Step("tut3", threeStep, twoStep); }

void Tutorial::FourStep() {
  Step("tut4", fourStep, threeStep);
  SetHints(parameter::kOnTut, parameter::kOffTut);
}

// The object names run one ahead of the steps from here: step five shows `sixStep`, and there is
// no `fiveStep` object.
void Tutorial::FiveStep() {
  Step("tut5", sixStep, fourStep);
  SetHints(parameter::kOffTut, parameter::kOnTut);
}

void Tutorial::SixStep() { Step("tut6", sevenStep, sixStep); }

// The tutorial counts as done here, before EightStep closes the panel, so Start no longer opens it
// even if that last step is skipped. Only the loaded record changes; this method does not call
// Save.
void Tutorial::SevenStep() {
  Step("tut7", eightStep, sevenStep);
  SecondTutorial();
  SetHints(parameter::kOnTut2, parameter::kOffTut2);
  if (store_) store_->saveData.tutorial = true;
}

void Tutorial::EightStep() {
  SetHints(parameter::kOffTut2, parameter::kOnTut2);
  SetShown(panelKuznya, false);
}

void Tutorial::OffTutorial() {
  SetShown(panelKuznya, false);
  if (store_) store_->saveData.tutorial = true;
}

void Tutorial::HelloAttTutorial() {
  SetShown(buttonPriv, true);
  Step("tut9", threeStep, twoStep);
}

void Tutorial::HelloAttTutorialQuit() { SetShown(panelKuznya, false); }

void Tutorial::SecondTutorial() {
  SetShown(image2, true);
  if (nomanyAnim) nomanyAnim->SetBool(parameter::kKuzTut, true);
}

// Once `tutorialInventar` is set the message does nothing. Without a store the images are still
// swapped.
void Tutorial::SecondTutorial2() {
  if (store_ && store_->saveData.tutorialInventar) return;
  SetShown(image2, false);
  SetShown(image3, true);
}

// The flag is set only where the panel exists, so a scene without one leaves it alone. Setting it
// also ends the battle hint, since Start and BattleGetTut both test it.
void Tutorial::GetTuturial() {
  if (!panelKuznya) return;
  SetShown(panelKuznya, true);
  if (store_) store_->saveData.tutorialHello = true;
}

void Tutorial::BattleGetTut() {
  if (!store_ || !store_->saveData.tutorialInvGo || store_->saveData.tutorialHello) return;
  SetShown(palec1, false);
  SetShown(palec3, true);
  if (opimAnim) opimAnim->SetBool(parameter::kOlimtut, true);
}

// Hiding the pointer again sets no flag, so it returns on the next visit unless `tutorialInvGo`
// has been set meanwhile.
void Tutorial::InvenTutExit() {
  if (store_ && !store_->saveData.tutorialInvGo) SetShown(palec1, true);
}

void Tutorial::InvenTutExitOff() { SetShown(palec1, false); }

// In other scenes the panels open and close without touching the clock, the board or the `chek`
// flags.
bool Tutorial::Pauses() const {
  return lname == scene::kHello || lname == scene::kExtraction || lname == scene::kBuster;
}

// Opening a panel that is already open starts no second PauseCo; its id would overwrite the one
// that ClosePausePanel needs to stop the first.
void Tutorial::OpenPausePanel(PausePanel& p) {
  SetShown(*p.panel, true);
  if (!Pauses() || *p.chek) return;
  p.pause = StartSequence(PauseCo());
  *p.chek = true;
}

void Tutorial::ClosePausePanel(PausePanel& p) {
  SetShown(*p.panel, false);
  if (!Pauses()) return;
  // A pause still waiting is dropped with its panel, so a closed panel never stops the game.
  StopSequence(p.pause);
  p.pause = 0;
  *p.chek = false;
  // Set without asking whether PauseCo got that far: closed early, the clock was still running;
  // closed later, it stood at 0. Both end at 1 with the board in `move`.
  engine().clock.timeScale = 1;
  if (board_) board_->currentState = GameState::move;
}

void Tutorial::MenuPanel() { OpenPausePanel(menu_); }
void Tutorial::MenuPanelQuit() { ClosePausePanel(menu_); }

void Tutorial::InfoPanel() {
  if (infoPanel) OpenPausePanel(info_);
}

void Tutorial::InfoPanelQuit() {
  if (infoPanel) ClosePausePanel(info_);
}

// The wait has to come before the clock stops, because it counts game time and would not end at a
// time scale of 0.
engine::Sequence Tutorial::PauseCo() {
  co_await engine::Seconds{kPauseDelay};
  engine().clock.timeScale = 0;
  if (board_) board_->currentState = GameState::wait;
}

// The record's `sound` reads inversely: true stands for sound off. A call that finds it true
// therefore calls MuteOff, shows the "on" text and stores false.
void Tutorial::SoundContrill() {
  if (!store_) return;
  SaveData& r = store_->saveData;
  if (r.sound) {
    if (sound_) sound_->MuteOff();
    if (soundText) soundText->text = Text("on");
    r.sound = false;
  } else {
    if (sound_) sound_->MuteOnn();
    if (soundText) soundText->text = Text("off");
    r.sound = true;
  }
}

void Tutorial::QuitExit() { engine().RequestQuit(); }

void Tutorial::Fields(engine::FieldVisitor& v) const {
  v("panelKuznya", panelKuznya)("buttonPriv", buttonPriv)("buttonDa", buttonDa)("buttonNet", buttonNet);
  v("twoStep", twoStep)("threeStep", threeStep)("fourStep", fourStep)("sixStep", sixStep);
  v("sevenStep", sevenStep)("eightStep", eightStep)("image2", image2)("image3", image3);
  v("palec1", palec1)("palec3", palec3)("menuPanel", menuPanel)("infoPanel", infoPanel);
  v("tutorialText", tutorialText)("menuChek", menuChek)("infoChek", infoChek)("soundText", soundText);
  v("nomanyAnim", AnimatorState{nomanyAnim.get()});
  v("opimAnim", AnimatorState{opimAnim.get()});
  v("lname", lname)("board", board_)("soundManager", sound_);
  v("store", store_ ? &store_->gameObject() : nullptr);
}

}  // namespace game
