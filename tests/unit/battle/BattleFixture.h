#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/GameConfig.h"
#include "game/battle/EnemyGod.h"
#include "game/battle/EnemySelector.h"
#include "game/battle/EnemyTable.h"
#include "game/battle/FieldsInScene.h"
#include "game/battle/HephaistosScripts.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"
#include "unit/common/FreshEngineTest.h"

namespace battletest {

constexpr float kFrame = 1.f / 60.f;
constexpr int kKunay = 5, kArmor = 4, kShell = 6;  // catalogue indices of a weapon and two armours

// Calls its function from within the next frame, as the game's own callers do: a one-frame
// pulse started between frames would be over before any animation saw it.
class InFrame : public engine::Behaviour {
 public:
  std::function<void()> fn;
  void Update() override {
    if (auto call = std::exchange(fn, nullptr)) call();
  }
};

// The game's own level scenes over a fresh data folder, with the save record changed by the
// test before the scene starts.
struct BattleTest : testbots::FreshEngineTest {
  std::string worldFile;  // empty: the shipped world

  // A level scene at a level index against the level's god; `prepare` changes the record first.
  // The store comes first, from a scene of its own, and lives on into the level scenes.
  void Play(const std::string& scene, int level, const std::function<void(game::SaveData&)>& prepare = {}) {
    if (!engine->HasScene(scene)) {
      GameConfig config;
      config.worldFile = worldFile;
      scenes::RegisterScenes(*engine, config);
      engine->RegisterScene("Store",
                            [](engine::Scene& s) { s.CreateObject("GameData").AddComponent<game::GameData>(); });
      engine->LoadSceneNow("Store");
    }
    game::SaveData& record = game::GameData::gameData->saveData;
    record.tutorial = record.tutorialHello = record.tutorialInvGo = record.tutorialInventar = true;
    if (const char* tag = game::GodTag(level)) record.enemyTag = tag;
    if (prepare) prepare(record);
    engine->settings.SetInt("Current Level", level);
    engine->LoadSceneNow(scene);
    Frames(1);
  }
  // A weapon of this strength, or an armour of this size, in the battle slots.
  static void Slot(game::SaveData& record, int index, int count) {
    record.items[index]->Count = count;
    record.items[index]->Available = true;
    record.items[index]->isActive = true;
  }

  void DuringNextFrame(std::function<void()> fn) {
    engine::Template caller{"InFrame", [fn](engine::Scene& scene) -> engine::GameObject& {
                              auto& object = scene.CreateObject("InFrame");
                              object.AddComponent<InFrame>().fn = fn;
                              return object;
                            }};
    engine->Instantiate(caller, {});
    Frames(2);
  }

  // Runs frames until `changed` holds, at most `limit`; the number run.
  int FramesUntil(const std::function<bool()>& changed, int limit = 240) {
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (changed()) return n;
    }
    return -1;
  }

  template <class T>
  T& Find() {
    T* found = engine->FindObjectOfType<T>();
    if (!found) throw std::runtime_error("missing object");
    return *found;
  }
  game::EnemySelector& selector() { return Find<game::EnemySelector>(); }
  game::HephaistosScripts& hero() { return Find<game::HephaistosScripts>(); }
  game::EnemyGod& god() { return Find<game::EnemyGod>(); }
  game::FieldsInScene& slots() { return Find<game::FieldsInScene>(); }
  game::_Board& board() { return Find<game::_Board>(); }

  // The hero throws one fireball; true once it has landed on the god's armour or hit points.
  bool Throw() {
    float before = selector().HP + selector().armorEnemy;
    hero().Fireball();
    return FramesUntil([&] { return selector().HP + selector().armorEnemy != before; }) > 0;
  }
  // The god throws its projectile; true once it has reached the hero.
  bool EnemyThrow() {
    int hits = LogCount("arrackOne") + LogCount("arrackTwo");
    god().Fireball();
    return FramesUntil([&] { return LogCount("arrackOne") + LogCount("arrackTwo") != hits; }) > 0;
  }
  int SoundCount(const std::string& operation) {
    int n = 0;
    for (auto& s : engine->TakeSounds(false)) n += s == operation;
    return n;
  }
};

}  // namespace battletest
