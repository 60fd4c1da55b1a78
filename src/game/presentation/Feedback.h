#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace game {

// What a level shows of play besides the rules' own pictures: the points of each destroyed piece,
// the damage where a blow lands, the call-out of a cascade, a flash where a special piece is made
// and a shake of the stage when the hero is hit. It only shows: no rule asks it anything, and
// each popup comes from a pool of a bounded size and is gone within a second.
class Feedback : public engine::Behaviour {
 public:
  engine::Template popupPrefub;    // a number that rises and fades
  engine::Template calloutPrefub;  // the cascade's call-out
  engine::Template flashPrefub;    // a bright ring over a piece
  engine::ObjectHandle popupParent;
  engine::ObjectHandle shaken;  // the stage's backdrop
  engine::Ref<engine::AudioSource> tone;
  std::function<std::string(int)> comboText;  // the call-out of a step, in the player's language
  int popups = 0;                             // shown since the scene began, each kind
  int callouts = 0;
  int flashes = 0;
  int shakes = 0;
  int lastCombo = 0;

  static constexpr size_t kMaxPopups = 24;
  static constexpr size_t kMaxFlashes = 8;
  static constexpr float kShakeSeconds = 0.3f;

  void Update() override;

  void Points(engine::Vector3 world, int points);
  // A blow's damage; armour hits in the armour bar's blue, hit-point hits in red.
  void Damage(engine::Vector3 world, int amount, bool armour);
  void Combo(int step);
  void SpecialMade(engine::Vector3 world);
  void Shake();

  // The popups showing now, of every kind.
  int Showing() const;

  const char* DumpName() const override { return "Feedback"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  struct Pool {
    std::vector<engine::ObjectHandle> objects;
    size_t next = 0;  // the oldest, taken again when every one is showing
  };
  engine::GameObject* Take(Pool& pool, const engine::Template& prefab, size_t most);
  void Popup(engine::Vector3 world, const std::string& text, engine::Color colour);
  engine::Vector3 CanvasPoint(engine::Vector3 world) const;

  Pool popupPool_;
  Pool calloutPool_;
  Pool flashPool_;
  float shakeLeft_ = 0;  // seconds
  engine::Vector3 shakenHome_;
};

}  // namespace game
