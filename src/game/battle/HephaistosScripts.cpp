/*
 * Turns enemy fireballs into damage, spent first on the shield count and then on the hero's hit
 * points, and turns attack calls into short animator pulses. Start copies the saved hit points,
 * looks up the other scene objects and sets the damage per hit, so it has to run before a hit can
 * count properly. Update redraws the bar from the hit points and reports the loss once they are
 * gone. The shield count lives in FieldsInScene, so a hit changes it there.
 */
#include "game/battle/HephaistosScripts.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Physics.h"
#include "game/battle/FieldsInScene.h"
#include "game/battle/HSaveScript.h"
#include "game/battle/Pulse.h"
#include "game/board/FindMatches.h"
#include "game/board/LevelKind.h"
#include "game/board/_Board.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/names/Tags.h"
#include "game/presentation/Feedback.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/EndGameManager.h"
#include "game/save/GameData.h"

namespace game {

void HephaistosScripts::Awake() {
  animatorPers = gameObject().GetComponent<engine::Animator>();
  OnMessage(message::kFireball, [this] { Fireball(); });
  OnMessage(message::kSuperBoom, [this] { SuperBoom(); });
}

void HephaistosScripts::Start() {
  findMatches = FindObjectOfType<FindMatches>();
  hSaveScript = FindObjectOfType<HSaveScript>();
  endGame = FindObjectOfType<EndGameManager>();
  gameData = FindObjectOfType<GameData>();
  fieldsInScene = FindObjectOfType<FieldsInScene>();
  soundManager = FindObjectOfType<SoundManager>();
  board = FindObjectOfType<_Board>();
  if (gameData) {
    HP = gameData->saveData.hpHero;
    fillamautHP = gameData->saveData.fillHpHero;
  }
  EnemyDamage();
}

void HephaistosScripts::Update() {
  // Clamped to keep the bar in range: 30 of 40 hit points fill 0.75 of it, and -4 of 40 fill none.
  // The clamp gives exactly 0 in the second case, which is why the equality test below works.
  float fill = std::clamp(HP / fillamautHP, 0.f, 1.f);
  if (heroBar) heroBar->fillAmount = fill;
  if (fill == 0 && endGame) endGame->LoseGame();
  if (FieldsInScene* items = fieldsInScene.get(); items && items->saveHero1 <= 0) items->saveHero1 = 0;
}

void HephaistosScripts::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag == tag::kEnemyFireball) HepestTrigger();
}

void HephaistosScripts::AttStart() { StartSequence(PulseCo(animatorPers, parameter::kAtt1)); }

void HephaistosScripts::Att2Start() { StartSequence(Att2Co()); }

// Pulses the animator for one frame as PulseCo does, but also clears att2 in FindMatches once that
// frame has passed.
engine::Sequence HephaistosScripts::Att2Co() {
  if (animatorPers) animatorPers->SetBool(parameter::kAtt2, true);
  co_await engine::NextFrame{};
  if (animatorPers) animatorPers->SetBool(parameter::kAtt2, false);
  if (findMatches) findMatches->att2 = false;
}

void HephaistosScripts::SuperBoom() { StartSequence(PulseCo(superBoom, parameter::kBoomAtt, kSuperBoom)); }

void HephaistosScripts::HepestTrigger() {
  FieldsInScene* items = fieldsInScene.get();
  if (items && items->saveHero1 >= 1) {
    engine().log.Write("arrackOne");
    const int shield = items->saveHero1;
    // The count may drop below zero, and the deficit is what passes through: a shield of 5 against
    // a hit of 9 leaves -4, so the hero loses 4 and the numbers shown are 5 and 4. Update later
    // brings the count back to 0.
    items->saveHero1 -= enemyDmg;
    if (hSaveScript) hSaveScript->Save();
    if (soundManager) soundManager->SaveSound();
    ShowHit(std::min(shield, enemyDmg), true);
    // What the shield could not hold goes through to the hero.
    if (items->saveHero1 <= 0) {
      HP -= static_cast<float>(-items->saveHero1);
      ShowHit(-items->saveHero1, false);
    }
  } else if (HP >= 0) {
    engine().log.Write("arrackTwo");
    HP -= static_cast<float>(enemyDmg);
    ShowHit(enemyDmg, false);
    StartSequence(PulseCo(animatorPers, parameter::kHbobo));
    if (soundManager) soundManager->Male();
  } else if (endGame) {
    endGame->LoseGame();
  }
}

// Above the hero's head, and every blow shakes the stage.
void HephaistosScripts::ShowHit(int amount, bool armour) {
  constexpr float kAbove = 1.2f;  // world units
  auto* shown = FindObjectOfType<Feedback>();
  // A zero amount shows nothing, as when the shield absorbs the hit exactly.
  if (!shown || amount <= 0) return;
  engine::Vector3 at = gameObject().transform.position();
  shown->Damage({at.x, at.y + kAbove, at.z}, amount, armour);
  shown->Shake();
}

// Levels 0 to 10 give 9 to 19 damage, one more per level, and the arena gives 2. A level outside
// these keeps the damage already set.
void HephaistosScripts::EnemyDamage() {
  if (!board) return;
  constexpr int kLastGod = 10;
  int level = board->level;
  if (level >= 0 && level <= kLastGod)
    enemyDmg = 9 + level;
  else if (level == kArenaLevel)
    enemyDmg = 2;
}

void HephaistosScripts::Fireball() {
  engine::GameObject* from = target.get();
  if (!from || !fireBallPrefub) return;
  engine::Vector3 at = from->transform.position();
  Instantiate(fireBallPrefub, {at.x, at.y, 0}, 0, parent.get());
}

void HephaistosScripts::Fields(engine::FieldVisitor& v) const {
  v("animatorPers", animatorPers)("superBoom", superBoom)("findMatches", findMatches)("target", target);
  v("fireBallPrefub", fireBallPrefub)("parent", parent)("hSaveScript", hSaveScript)("HP", HP);
  v("heroBar", heroBar)("fillamautHP", fillamautHP)("endGame", endGame)("gameData", gameData);
  v("fieldsInScene", fieldsInScene)("soundManager", soundManager)("board", board)("enemyDmg", enemyDmg);
}

}  // namespace game
