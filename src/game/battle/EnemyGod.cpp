/*
 * Runs a god's side of the battle: a countdown in Update starts the attack animation, a message
 * shows the projectile, and trigger contacts become damage. The god keeps no health of its own.
 * TakeHit lowers the armour and hit points held by the selector, whose Update turns them into the
 * bar that this Update reads to declare the win. Derived gods add their effects through two hooks.
 */
#include "game/battle/EnemyGod.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/Physics.h"
#include "game/battle/EnemySelector.h"
#include "game/battle/Pulse.h"
#include "game/battle/SaveScripts.h"
#include "game/board/_Board.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/names/Tags.h"
#include "game/presentation/Feedback.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/EndGameManager.h"
#include "game/save/GameData.h"

namespace game {

void EnemyGod::Awake() {
  OnMessage(message::kFireball, [this] { Fireball(); });
}

void EnemyGod::Start() {
  board = FindObjectOfType<_Board>();
  animator = gameObject().GetComponent<engine::Animator>();
  saveScripts = FindObjectOfType<SaveScripts>();
  endGame = FindObjectOfType<EndGameManager>();
  selector = FindObjectOfType<EnemySelector>();
  soundManager = FindObjectOfType<SoundManager>();
  gameData = FindObjectOfType<GameData>();
  timerAtt = members_.attackPeriod;
}

void EnemyGod::Update() {
  if (filTimeAtt) filTimeAtt->fillAmount = timerAtt / members_.attackPeriod;
  // The win is read from the bar, not from HP, so it relies on the selector clamping an HP of zero
  // or less to a fill of exactly 0.
  if (selector && selector->aresBar && selector->aresBar->fillAmount == 0 && endGame) endGame->WinGame();
  // While the board holds attacks back, the countdown freezes where it is and does not start over.
  if (!board || !board->EnemyAttac) return;
  timerAtt -= engine().clock.deltaTime;
  if (timerAtt > 0) return;
  AresAtt();
  timerAtt = members_.attackPeriod;
}

void EnemyGod::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == tag::kFireball)
    TakeHit(false);
  else if (tag == tag::kSuperAtt)
    TakeHit(true);
}

// A super attack does half as much again, but what breaks through the armour is lost.
void EnemyGod::TakeHit(bool super) {
  EnemySelector* enemy = selector.get();
  if (!enemy) return;
  float damage = gameData ? static_cast<float>(gameData->saveData.heroDamage) : 0;
  if (super) damage *= 1.5f;
  if (enemy->armorEnemy > 0) {
    const float armour = enemy->armorEnemy;
    enemy->armorEnemy -= damage;
    if (saveScripts) saveScripts->Save();
    // The number shown is capped at the armour that was left: 2 armour hit for 5 shows 2.
    ShowHit(std::min(armour, damage), true);
    if (super) return;
    ArmourHit();
    // Armour 2 hit by a fireball of 5 drops to -3, so 3 passes on to HP and appears as a second
    // number, with any fraction cut off. The armour stays at zero or below, which sends the next
    // hit to the HP branch.
    if (enemy->armorEnemy <= 0) {
      enemy->HP -= std::trunc(-enemy->armorEnemy);
      ShowHit(std::trunc(-enemy->armorEnemy), false);
    }
  } else if (enemy->HP >= 0) {
    enemy->HP -= damage;
    ShowHit(damage, false);
    if (!super) HitPointsHit();
  } else if (endGame) {
    endGame->WinGame();
  }
}

// Above the god's head, where the fireball struck.
void EnemyGod::ShowHit(float amount, bool armour) {
  constexpr float kAbove = 1.2f;  // world units
  if (auto* shown = FindObjectOfType<Feedback>()) {
    engine::Vector3 at = gameObject().transform.position();
    // Only the display is rounded: a super attack of 3 * 1.5 = 4.5 shows as 5 but takes 4.5.
    shown->Damage({at.x, at.y + kAbove, at.z}, static_cast<int>(std::lround(amount)), armour);
  }
}

void EnemyGod::AresAtt() {
  if (soundManager) soundManager->EnemyAtt();
  StartSequence(StartAtt2Co());
}

engine::Sequence EnemyGod::StartAtt2Co() { return PulseCo(animator, members_.attackParameter); }

void EnemyGod::Fireball() {
  if (auto* projectile = fireBall.get()) projectile->SetActive(true);
}

engine::Sequence EnemyGod::StarPainCo() { return PulseCo(animator, parameter::kAbobo); }

const char* EnemyGod::DumpName() const { return gameObject().activeInHierarchy() ? members_.name : nullptr; }

void EnemyGod::Fields(engine::FieldVisitor& v) const {
  v("timerAtt", timerAtt)("filTimeAtt", filTimeAtt)("fireBall", fireBall)("animator", animator);
  v("selector", selector)("board", board)("saveScripts", saveScripts)("endGame", endGame);
  v("soundManager", soundManager)("gameData", gameData);
}

}  // namespace game
