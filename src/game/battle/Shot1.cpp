/*
 * Sends a demon off along its own facing, then stops it and pulses its attack on contact with the
 * hero.
 */
#include "game/battle/Shot1.h"

#include <cmath>
#include <numbers>

#include "engine/Fields.h"
#include "engine/Physics.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Tags.h"

namespace game {

void Shot1::Awake() {
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // Rotation is in degrees: 0 moves it along +x, 180 along -x.
  float angle = transform().rotation() * std::numbers::pi_v<float> / 180.f;
  body->velocity = engine::Vector2{std::cos(angle), std::sin(angle)} * speed;
}

// Runs repeatedly while the contact lasts, so each call stops the demon again and starts another
// attack pulse.
void Shot1::OnTriggerStay2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(tag::kHephaistos)) return;
  engine().log.Write("triggerAtt");
  Stand();
  StartSequence(MobAttCo());
}

void Shot1::Halt() {
  Stand();
  if (deamonAnim) deamonAnim->enabled = false;
  SetEnabled(false);
}

// Awake reads speed only once, so the body's velocity has to be cleared as well.
void Shot1::Stand() {
  speed = 0;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->velocity = {};
}

engine::Sequence Shot1::MobAttCo() {
  if (deamonAnim) deamonAnim->SetBool(parameter::kMobAtt, true);
  co_await engine::NextFrame{};
  if (deamonAnim) deamonAnim->SetBool(parameter::kMobAtt, false);
}

void Shot1::Fields(engine::FieldVisitor& v) const { v("speed", speed)("deamonAnim", deamonAnim); }

}  // namespace game
