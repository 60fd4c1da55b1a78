#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "game/battle/DetstroyBomb.h"
#include "game/battle/Shot1.h"
#include "game/rules/ScoreManager.h"
#include "game/save/GameData.h"
#include "scenes/SoundBoard.h"
#include "scenes/arena/ArenaDemons.h"
#include "unit/common/FreshEngineTest.h"

namespace arenatest {

constexpr float kFrame = 1.f / 60.f;

// A stage of the test's own over a fresh data folder: the save store, the balance and the sound
// board, and demons from the arena's template standing where the test puts them.
struct ArenaTest : testbots::FreshEngineTest {
  scenes::ArenaValues values;

  void SetUp() override {
    FreshEngineTest::SetUp();
    values.speed = 0;
    engine->RegisterScene("Stage", [](engine::Scene& scene) {
      scene.CreateObject("GameData").AddComponent<game::GameData>();
      scene.CreateObject("ScoreManager").AddComponent<game::ScoreManager>();
      scenes::AddSoundManager(scene);
    });
    engine->LoadSceneNow("Stage");
    Frames(1);
  }

  engine::GameObject& Demon(engine::Vector3 at, float rotation = 180) {
    return *engine->Instantiate(scenes::DemonTemplate(values, rotation), at, rotation);
  }
  // A moving contact area: a fireball, the super attack effect, the hero.
  engine::GameObject& Area(const std::string& tag, engine::Vector3 at, engine::Vector2 velocity = {}) {
    engine::Template area{tag, [tag, velocity](engine::Scene& scene) -> engine::GameObject& {
                            auto& object = scene.CreateObject(tag);
                            object.tag = tag;
                            auto& body = object.AddComponent<engine::Rigidbody2D>();
                            body.isKinematic = true;
                            body.velocity = velocity;
                            auto& shape = object.AddComponent<engine::Collider2D>();
                            shape.shape = engine::Collider2D::Shape::Circle;
                            shape.radius = 0.3f;
                            shape.isTrigger = true;
                            return object;
                          }};
    return *engine->Instantiate(area, at);
  }
  int Balance() const { return game::GameData::gameData->saveData.highScore; }
};

}  // namespace arenatest
