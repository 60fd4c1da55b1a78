/*
 * Takes hits from fireballs and super attacks in the trigger callback, shows each as a damage
 * number and, once the hit points are used up, runs the death: delayed removal, explosion, coin
 * and score. The object outlives its death by the removal delay, and during that time the dying
 * flag makes the callback ignore further contacts.
 */
#include "game/battle/DetstroyBomb.h"

#include "engine/Fields.h"
#include "engine/Physics.h"
#include "game/battle/Shot1.h"
#include "game/names/Tags.h"
#include "game/presentation/Feedback.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/ScoreManager.h"

namespace game {

void DetstroyBomb::Awake() {
  scoreManager = FindObjectOfType<ScoreManager>();
  soundManager = FindObjectOfType<SoundManager>();
}

void DetstroyBomb::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.gameObject();
  bool fireball = hit.CompareTag(tag::kFireball);
  if (dying_ || !(fireball || hit.CompareTag(tag::kSuperAtt))) return;
  hpDeamon -= kHitDamage;
  if (auto* shown = FindObjectOfType<Feedback>()) {
    constexpr float kAbove = 0.9f;  // world units
    engine::Vector3 at = gameObject().transform.position();
    shown->Damage({at.x, at.y + kAbove, at.z}, kHitDamage, false);
  }
  if (hpDeamon > 0) return;
  if (soundManager) soundManager->Coin();
  // Reached only by the killing hit: a fireball is destroyed, while a super attack's object is
  // merely switched off and continues to exist.
  if (fireball)
    Destroy(&hit);
  else
    hit.SetActive(false);
  Die();
}

void DetstroyBomb::Die() {
  dying_ = true;
  Destroy(&gameObject(), kRemoveDelay);
  if (auto* walk = gameObject().GetComponent<Shot1>()) walk->Halt();
  if (auto* explosion = expPrefub.get()) explosion->SetActive(true);
  if (auto* shown = coin.get()) shown->SetActive(true);
  if (scoreManager) scoreManager->IncreaseScore(kReward);
}

void DetstroyBomb::Fields(engine::FieldVisitor& v) const {
  v("expPrefub", expPrefub)("coin", coin)("hpDeamon", hpDeamon);
  v("scoreManager", scoreManager)("soundManager", soundManager);
}

}  // namespace game
