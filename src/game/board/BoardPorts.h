// What the board asks of the rest of the game. The classes that answer (the goals, the counter,
// the hero, the item slots) take these as base classes, so the board finds them by type and
// simply does without the ones a scene lacks.
#pragma once

#include <string>

#include "game/board/EndGameRequirements.h"

namespace game {

// GoalManager: counts destroyed pieces and broken tiles against the level's goals.
class BoardGoals {
 public:
  std::string thisGoal;  // the tag of the level's last goal
  virtual void CompareGoal(const std::string& goalToCompare) = 0;
  virtual void UpdateGoals() = 0;

 protected:
  ~BoardGoals() = default;
};

// EndGameManager: the level's move or time limit.
class MoveCounter {
 public:
  EndGameRequirements requirements;
  virtual void DecreaseCounterValue() = 0;

 protected:
  ~MoveCounter() = default;
};

// LevelManager: the player's experience from destroyed pieces.
class ExperienceScore {
 public:
  virtual void IncreaseScore(int amountToIncrease) = 0;

 protected:
  ~ExperienceScore() = default;
};

// HephaistosScripts: the hero's plain and strong attacks.
class HeroAttacks {
 public:
  virtual void AttStart() = 0;
  virtual void Att2Start() = 0;

 protected:
  ~HeroAttacks() = default;
};

// HephaistosAtt: the strong attack's effect.
class HeroStrongAttack {
 public:
  virtual void Gratt() = 0;

 protected:
  ~HeroStrongAttack() = default;
};

// SaveScripts: the hero's shield effect.
class HeroShield {
 public:
  virtual void Save() = 0;

 protected:
  ~HeroShield() = default;
};

// HephaistosBuster: the forging hero of forge levels.
class HeroForge {
 public:
  virtual void AttStart() = 0;

 protected:
  ~HeroForge() = default;
};

// FieldsInScene: the armed bomb items and the hero's armour pool.
class ArmedItems {
 public:
  bool iscolumBom = false;
  bool isRowBom = false;
  bool isColorBom = false;    // arms a wrapped bomb
  bool isWrappedBom = false;  // arms a colour bomb
  int itemCount = 0;
  int saveHero = 0;
  int saveHero1 = 0;
  bool saveActive = false;
  virtual void MinusCount() = 0;

 protected:
  ~ArmedItems() = default;
};

// ScoreManager and MainScene: found by the board, which names them in the state dump only.
class ScoreDisplay {
 protected:
  virtual ~ScoreDisplay() = default;
};

class SceneNavigation {
 protected:
  virtual ~SceneNavigation() = default;
};

// The god Ares: named by the board but never looked up.
class Ares;

}  // namespace game
