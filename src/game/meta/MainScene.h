#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/board/BoardPorts.h"

namespace game {

class GameData;
class NoMoney;
class PayManager;
class SoundManager;

// The navigation buttons of the hub and of other screens: scene changes, forge purchases, the
// battle panel and its lives check. Each copy loads its own `levelTOLoad`.
class MainScene : public engine::Behaviour, public SceneNavigation {
 public:
  std::string levelTOLoad;  // set in the scene
  std::string lname;
  engine::ObjectHandle buttonVideo;
  engine::ObjectHandle panelKuznya;
  engine::ObjectHandle panelKuznya2;
  engine::ObjectHandle battlePanel;
  engine::Ref<NoMoney> noMoney;
  engine::Ref<engine::Text> noMoneyText;

  // The price of a forge level in points, or 0 for a level the operation does not sell.
  static int KuznyaPrice(int level);
  static int KuznyaBombPrice(int level);

  void Awake() override;
  void Start() override;

  void LoadSceneGet();
  void PlayOne();
  void Arena(int level);
  void Kuznya(int level);
  void KuznyaBomb(int level);
  void SwitchPay(int pay);
  void KuznyaGet();
  void KuznyaGet2();
  void KuznyaGetOut();
  void KuznyaGet2Out();
  void BattleGet();
  void BattleOut();

  const char* DumpName() const override { return "MainScene"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void Buy(int level, int price);
  void MenuDown();
  void TellTutorial(const char* operation);
  void ShowNoMoney(const char* key, bool withVideo);

  GameData* store_ = nullptr;
  engine::Ref<SoundManager> sound_;
  engine::Ref<PayManager> payManager_;
  engine::ObjectHandle tutorial_;
};

}  // namespace game
