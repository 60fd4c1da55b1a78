/*
 * Shows short-lived popups, combo callouts and flashes from three pools, and shakes one scene
 * object. Each showing takes an object from its pool, places and activates it, then restarts its
 * Fading, which later switches it off and so frees it for reuse. Update here runs only the shake.
 * The counters go up once something has been shown or shaken, and Fields writes them out.
 */
#include "game/presentation/Feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/presentation/Fading.h"

namespace game {

namespace {
constexpr engine::Color kPointsColour{1.f, 0.86f, 0.3f, 1};
constexpr engine::Color kArmourColour{0.45f, 0.75f, 1.f, 1};
constexpr engine::Color kHitPointsColour{1.f, 0.32f, 0.25f, 1};
constexpr float kShakeReach = 0.18f;  // world units
constexpr float kShakeHz = 24;
// Higher combo steps repeat the top clip: step 7 plays "combo5".
constexpr int kHighestTone = 5;
}  // namespace

// Prefers a hidden object, then makes a new one while the pool holds fewer than `most`, then takes
// over one still showing, in turn. The result is null when the pool is empty and nothing could be
// made, so callers must check it.
engine::GameObject* Feedback::Take(Pool& pool, const engine::Template& prefab, size_t most) {
  // Handles whose object is gone are dropped first, since the loop below dereferences each one
  // without a test.
  std::erase_if(pool.objects, [](const engine::ObjectHandle& h) { return !h.get(); });
  for (auto& handle : pool.objects)
    if (!handle.get()->activeSelf()) return handle.get();
  if (pool.objects.size() < most && prefab) {
    if (engine::GameObject* made = Instantiate(prefab, {}, 0, popupParent.get())) {
      pool.objects.emplace_back(made);
      return made;
    }
  }
  if (pool.objects.empty()) return nullptr;
  // The pool may have shrunk since the last turn, so the index is brought back into range: 7 with
  // 5 objects becomes 2.
  pool.next %= pool.objects.size();
  return pool.objects[pool.next++].get();
}

// Moves the origin to the middle of the screen and flips y to point upwards: screen point (0, 0)
// becomes minus half the width, plus half the height.
engine::Vector3 Feedback::CanvasPoint(engine::Vector3 world) const {
  engine::Vector2 screen = engine().WorldToScreen(world);
  return {screen.x - engine::Engine::screenWidth / 2.f, engine::Engine::screenHeight / 2.f - screen.y, 0};
}

void Feedback::Popup(engine::Vector3 world, const std::string& text, engine::Color colour) {
  engine::GameObject* popup = Take(popupPool_, popupPrefub, kMaxPopups);
  if (!popup) return;
  popup->transform.localPosition = CanvasPoint(world);
  if (auto* label = popup->GetComponent<engine::Text>()) {
    label->text = text;
    label->color = colour;
  }
  popup->SetActive(true);
  if (auto* fading = popup->GetComponent<Fading>()) fading->Restart();
  ++popups;
}

void Feedback::Points(engine::Vector3 world, int points) { Popup(world, "+" + std::to_string(points), kPointsColour); }

// Zero and below give no popup, which also keeps an amount of -3 from reading "--3".
void Feedback::Damage(engine::Vector3 world, int amount, bool armour) {
  if (amount <= 0) return;
  Popup(world, "-" + std::to_string(amount), armour ? kArmourColour : kHitPointsColour);
}

// Callouts start at the second step. `lastCombo` is recorded even if no callout can be had, and
// with a pool limit of one a new step takes over the callout still showing.
void Feedback::Combo(int step) {
  if (step < 2) return;
  lastCombo = step;
  engine::GameObject* callout = Take(calloutPool_, calloutPrefub, 1);
  if (!callout) return;
  if (auto* label = callout->GetComponent<engine::Text>())
    label->text = comboText ? comboText(step) : "×" + std::to_string(step);
  // A reused callout still carries the rise of its last showing, so it goes back to zero before
  // Restart reads its height.
  callout->transform.localPosition = {0, 0, 0};
  callout->SetActive(true);
  if (auto* fading = callout->GetComponent<Fading>()) fading->Restart();
  ++callouts;
  if (auto* source = tone.get()) {
    // Each step of the cascade a note higher, up to the top of the scale.
    source->clip = "combo" + std::to_string(std::min(step, kHighestTone));
    source->Play();
  }
}

void Feedback::SpecialMade(engine::Vector3 world) {
  engine::GameObject* flash = Take(flashPool_, flashPrefub, kMaxFlashes);
  if (!flash) return;
  flash->transform.localPosition = CanvasPoint(world);
  flash->SetActive(true);
  if (auto* fading = flash->GetComponent<Fading>()) fading->Restart();
  ++flashes;
}

void Feedback::Shake() {
  engine::GameObject* stage = shaken.get();
  if (!stage) return;
  // Home is read only when no shake is running; during one the object is displaced, and a second
  // call would store that displaced position as home.
  if (shakeLeft_ <= 0) shakenHome_ = stage->transform.localPosition;
  shakeLeft_ = kShakeSeconds;
  ++shakes;
}

// The backdrop alone moves, and comes back exactly home: nothing of play stands on it.
void Feedback::Update() {
  if (shakeLeft_ <= 0) return;
  engine::GameObject* stage = shaken.get();
  // Counts down even when the object is gone, so the shake still ends.
  shakeLeft_ -= engine().clock.deltaTime;
  if (!stage) return;
  if (shakeLeft_ <= 0) {
    stage->transform.localPosition = shakenHome_;
    return;
  }
  // The time left drives both factors: halfway through, `fade` is 0.5 and the swing reaches at
  // most 0.09 world units, while the sine makes kShakeHz full swings a second.
  const float fade = shakeLeft_ / kShakeSeconds;
  const float wave = std::sin(shakeLeft_ * kShakeHz * 6.2831853f);
  stage->transform.localPosition = {shakenHome_.x + kShakeReach * fade * wave, shakenHome_.y, shakenHome_.z};
}

int Feedback::Showing() const {
  int showing = 0;
  for (const Pool* pool : {&popupPool_, &calloutPool_, &flashPool_})
    for (const auto& handle : pool->objects)
      if (const engine::GameObject* o = handle.get(); o && o->activeSelf()) ++showing;
  return showing;
}

void Feedback::Fields(engine::FieldVisitor& v) const {
  v("popups", popups)("callouts", callouts)("flashes", flashes)("shakes", shakes)("lastCombo", lastCombo);
  v("showing", Showing())("shaking", shakeLeft_ > 0);
  // The texts showing now with their colours, in the pools' order, so that a check reads them.
  v.Array("live", [&] {
    for (const Pool* pool : {&popupPool_, &calloutPool_})
      for (const auto& handle : pool->objects) {
        const engine::GameObject* o = handle.get();
        const auto* label = o && o->activeSelf() ? o->GetComponent<engine::Text>() : nullptr;
        if (label)
          v.Object(nullptr, [&] {
            // Alpha is written as 1, so the reported colour does not change as the popup fades.
            v("text", label->text)("color", engine::Color{label->color.r, label->color.g, label->color.b, 1});
          });
      }
  });
}

}  // namespace game
