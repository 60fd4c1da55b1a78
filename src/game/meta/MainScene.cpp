/*
 * Handlers for the navigation buttons, most of them ending in a scene change through LoadScene or
 * in showing or hiding a panel. Forge purchases run from Kuznya or KuznyaBomb through Buy to
 * SwitchPay, which takes the points and only then loads the scene. Too few points or no lives lead
 * to ShowNoMoney instead. Start looks up the shared helpers, and the code checks each for null, so
 * a screen may lack some of them.
 */
#include "game/meta/MainScene.h"

#include "engine/Fields.h"
#include "game/localisation/LocalizationManager.h"
#include "game/meta/LoadScene.h"
#include "game/meta/NoMoney.h"
#include "game/meta/PayManager.h"
#include "game/names/Messages.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/presentation/SoundManager.h"
#include "game/save/GameData.h"
#include "game/save/Saturating.h"

namespace game {

namespace {

void SetShown(const engine::ObjectHandle& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

int MainScene::KuznyaPrice(int level) {
  switch (level) {
    case 11:
    case 12: return 200;
    case 13:
    case 14: return 500;
    case 15: return 1000;
    case 16: return 3000;
    default: return 0;
  }
}

// Levels 17 to 20 cost 50 more each: 17 gives (17 - 16) * 50 = 50 and 20 gives 200.
int MainScene::KuznyaBombPrice(int level) { return level >= 17 && level <= 20 ? (level - 16) * 50 : 0; }

void MainScene::Awake() { lname = engine().activeSceneName(); }

void MainScene::Start() {
  store_ = GameData::gameData;
  sound_ = FindObjectOfType<SoundManager>();
  // A panel assigned in the scene takes precedence; the search only fills a gap.
  if (!noMoney) noMoney = FindObjectOfType<NoMoney>();
  payManager_ = FindObjectOfType<PayManager>();
  // The tutorial takes the hub's steps as messages; a scene without one ignores them.
  tutorial_ = engine().FindByName(object::kTutorial);
}

void MainScene::LoadSceneGet() { LoadScene::Go(engine(), levelTOLoad); }

// Loads just the three targets named here. What follows depends on the scene being left, not on
// the target: leaving kHello costs a life, leaving kInventoryNew sets tutorialInvGo.
void MainScene::PlayOne() {
  if (levelTOLoad == scene::kSplash) {
    LoadSceneGet();
  } else if (levelTOLoad == scene::kMain) {
    if (sound_) {
      sound_->FightSoundOff();
      sound_->MenuSound();
    }
    LoadSceneGet();
  } else if (levelTOLoad == scene::kInventoryNew) {
    LoadSceneGet();
  }
  if (store_) {
    if (lname == scene::kHello)
      store_->saveData.lives = SaturatingSub(store_->saveData.lives, 1);
    else if (lname == scene::kInventoryNew)
      store_->saveData.tutorialInvGo = true;
  }
  MenuDown();
}

void MainScene::Arena(int level) {
  // Stored as passed, while ConfurmPanel::PlayOne stores its map level less one under the same
  // key.
  engine().settings.SetInt("Current Level", level);
  LoadSceneGet();
}

void MainScene::Kuznya(int level) { Buy(level, KuznyaPrice(level)); }

void MainScene::KuznyaBomb(int level) { Buy(level, KuznyaBombPrice(level)); }

// The level is stored and the click sounds whatever the outcome. A price of 0 means the level is
// not sold, and it must stop here: SwitchPay would let it through as free.
void MainScene::Buy(int level, int price) {
  engine().settings.SetInt("Current Level", level);
  MenuDown();
  if (price > 0) SwitchPay(price);
}

void MainScene::SwitchPay(int pay) {
  if (!store_) return;
  auto& record = store_->saveData;
  // Checked before the subtraction, so a purchase cannot push the balance below zero. Having
  // exactly the price is enough: 200 points buy a 200-point level and leave 0.
  if (record.highScore < pay) {
    engine().log.Write("nomoney");
    ShowNoMoney("nmt", false);
    return;
  }
  record.highScore -= pay;
  LoadSceneGet();
}

// One panel serves both refusals, so text and video button are set on each use: "nmt" for points
// hides the video, "nml" for lives offers it.
void MainScene::ShowNoMoney(const char* key, bool withVideo) {
  if (noMoneyText)
    if (auto* texts = LocalizationManager::Instance()) noMoneyText->text = texts->GetText(key);
  SetShown(buttonVideo, withVideo);
  if (noMoney) noMoney->NoMoneyGet();
}

void MainScene::KuznyaGet() {
  SetShown(panelKuznya, true);
  // Brings the buy buttons in line with the record at each opening, as it may have changed since
  // the last one.
  if (payManager_) payManager_->CheckActivePay();
  if (store_ && store_->saveData.tutorial) TellTutorial(message::kSecondTutorial2);
}

void MainScene::KuznyaGet2() { SetShown(panelKuznya2, true); }
void MainScene::KuznyaGetOut() { SetShown(panelKuznya, false); }
void MainScene::KuznyaGet2Out() { SetShown(panelKuznya2, false); }

void MainScene::BattleGet() {
  // Sent before the lives check, so the tutorial hears of the press even when the battle is
  // refused.
  TellTutorial(message::kBattleGetTut);
  // A missing store counts as having no lives.
  if (store_ && store_->saveData.lives > 0)
    SetShown(battlePanel, true);
  else
    ShowNoMoney("nml", true);
}

void MainScene::BattleOut() { SetShown(battlePanel, false); }

void MainScene::MenuDown() {
  if (sound_) sound_->MenuDown();
}

void MainScene::TellTutorial(const char* operation) {
  if (auto* tutorial = tutorial_.get()) tutorial->SendMessage(operation);
}

void MainScene::Fields(engine::FieldVisitor& v) const {
  v("levelTOLoad", levelTOLoad)("lname", lname)("buttonVideo", buttonVideo)("panelKuznya", panelKuznya);
  v("panelKuznya2", panelKuznya2)("battlePanel", battlePanel)("noMoney", noMoney);
  v("noMoneyText", noMoneyText)("tutorial", tutorial_);
}

}  // namespace game
