#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "game/board/BoardPorts.h"
#include "game/board/Dot.h"
#include "game/board/_BackgroundTail.h"
#include "game/board/_Board.h"

namespace boardtest {

constexpr float kFrame = 1.f / 60.f;

// Stand-ins for the rest of the game, counting what the board asks of them.
class FakeGoals : public engine::Behaviour, public game::BoardGoals {
 public:
  std::vector<std::string> compared;
  int updates = 0;
  void CompareGoal(const std::string& goalToCompare) override { compared.push_back(goalToCompare); }
  void UpdateGoals() override { ++updates; }
};

class FakeCounter : public engine::Behaviour, public game::MoveCounter {
 public:
  int decreases = 0;
  void DecreaseCounterValue() override { ++decreases; }
};

class FakeExperience : public engine::Behaviour, public game::ExperienceScore {
 public:
  std::vector<int> amounts;
  void IncreaseScore(int amountToIncrease) override { amounts.push_back(amountToIncrease); }
};

class FakeHero : public engine::Behaviour, public game::HeroAttacks {
 public:
  int attacks = 0;
  int strongAttacks = 0;
  void AttStart() override { ++attacks; }
  void Att2Start() override { ++strongAttacks; }
};

class FakeStrongAttack : public engine::Behaviour, public game::HeroStrongAttack {
 public:
  int gratts = 0;
  void Gratt() override { ++gratts; }
};

class FakeShield : public engine::Behaviour, public game::HeroShield {
 public:
  int saves = 0;
  void Save() override { ++saves; }
};

class FakeForge : public engine::Behaviour, public game::HeroForge {
 public:
  int forges = 0;
  void AttStart() override { ++forges; }
};

class FakeItems : public engine::Behaviour, public game::ArmedItems {
 public:
  int charges = 0;
  void MinusCount() override { ++charges; }
};

// Start positions written with one letter a kind: S sword, K kick, A armor, H shell, F fun,
// N knuckle, P Punch, B block, V save, U kunay; a suffix /row, /col, /color or /wrapped; "." and
// "-" as in level data. Rows top first.
std::vector<std::string> Preset(std::initializer_list<const char*> rows);

// A level scene of the real game, built from one level given as level data.
class BoardTest : public ::testing::Test {
 protected:
  explicit BoardTest(uint64_t seed = 1) : engine{engine::EngineOptions{seed, {}, true}} {}
  ~BoardTest() override;

  // Plays `level` in the scene `scene` ("hello", "arena", "extraction"); `extras` adds objects
  // to the scene, as the rest of the game will.
  void Play(const std::string& scene, nlohmann::json level, const std::function<void(engine::Scene&)>& extras = {},
            nlohmann::json tiles = nullptr);
  template <class T>
  T& Add(engine::Scene& scene, const std::string& name) {
    return scene.CreateObject(name).AddComponent<T>();
  }

  game::_Board& board();
  game::Dot* At(int colum, int row);
  const std::string& TagAt(int colum, int row);
  void Frames(int n);
  void Swipe(int colum, int row, float degrees, float distance = 1.5f);
  void Tap(int colum, int row);
  std::vector<game::Dot*> LivePieces();
  // Frames until the board takes swipes and nothing is pending; false after `limit` frames.
  bool RunUntilQuiet(int limit = 60 * 60);
  std::vector<std::string> Sounds() { return engine.TakeSounds(true); }

  engine::Engine engine;
  std::filesystem::path folder_;
};

}  // namespace boardtest
