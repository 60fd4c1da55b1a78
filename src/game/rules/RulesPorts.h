// What the level's rules ask of the battle: the class that answers takes this as a base class,
// so the rules find it by type and do without it in a level that has no hero.
#pragma once

namespace game {

// HephaistosScripts: the hero's hit points as the battle stands.
class HeroHealth {
 public:
  virtual float KeptHitPoints() const = 0;
  virtual float MaxHitPoints() const = 0;

 protected:
  ~HeroHealth() = default;
};

}  // namespace game
