#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/save/InventoryPorts.h"

namespace game {

class _Board;
class GameData;
class SoundManager;

// The first-run guide through the hub, the inventory and the first battle, shown as the record's
// tutorial flags call for; also the battle's menu and info panels (which pause the scenes that
// pause), the sound toggle and the quit button.
class Tutorial : public engine::Behaviour, public InventoryTutorial {
 public:
  engine::ObjectHandle panelKuznya;
  engine::ObjectHandle buttonPriv;
  engine::ObjectHandle buttonDa;
  engine::ObjectHandle buttonNet;
  engine::ObjectHandle twoStep;
  engine::ObjectHandle threeStep;
  engine::ObjectHandle fourStep;
  engine::ObjectHandle sixStep;
  engine::ObjectHandle sevenStep;
  engine::ObjectHandle eightStep;
  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::Animator> nomanyAnim;  // may be absent
  engine::Ref<engine::Animator> opimAnim;
  engine::ObjectHandle image2;
  engine::ObjectHandle image3;
  engine::ObjectHandle palec1;
  engine::ObjectHandle palec3;
  engine::ObjectHandle menuPanel;
  engine::ObjectHandle infoPanel;  // may be absent
  bool menuChek = false;
  bool infoChek = false;
  engine::Ref<engine::Text> soundText;
  std::string lname;

  static constexpr float kPauseDelay = 1;  // seconds of game time from opening a panel to the pause

  void Awake() override;
  void Start() override;

  void OneStep();
  void TwoStep();
  void ThreeStep();
  void FourStep();
  void FiveStep();
  void SixStep();
  void SevenStep();
  void EightStep();
  void OffTutorial();
  void HelloAttTutorial();
  void HelloAttTutorialQuit();
  void SecondTutorial();
  void SecondTutorial2();
  void GetTuturial();
  void BattleGetTut();
  void InvenTutExit();
  void InvenTutExitOff() override;

  void MenuPanel();
  void MenuPanelQuit();
  void InfoPanel();
  void InfoPanelQuit();
  void SoundContrill();
  void QuitExit();

  const char* DumpName() const override { return "Tutorial"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  struct PausePanel {
    engine::ObjectHandle* panel;
    bool* chek;
    engine::SequenceId pause;
  };

  bool Pauses() const;
  void Step(const char* key, engine::ObjectHandle& show, engine::ObjectHandle& hide);
  void SetHints(const char* on, const char* off);
  void OpenPausePanel(PausePanel& p);
  void ClosePausePanel(PausePanel& p);
  engine::Sequence PauseCo();

  engine::Ref<_Board> board_;
  engine::Ref<SoundManager> sound_;
  GameData* store_ = nullptr;
  PausePanel menu_{&menuPanel, &menuChek, 0};
  PausePanel info_{&infoPanel, &infoChek, 0};
};

}  // namespace game
