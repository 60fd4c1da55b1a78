#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/save/GameData.h"

namespace metatest {

constexpr float kFrame = 1.f / 60.f;

// An engine whose scene `name` holds a first-run store and whatever the test adds.
struct MetaTest : ::testing::Test {
  engine::Engine engine{engine::EngineOptions{1, {}, true}};

  // The store is class-wide: quitting removes it, as the end of the app does.
  void TearDown() override { engine.Quit(); }

  void Load(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine.RegisterScene(name, [build](engine::Scene& scene) {
      scene.CreateObject("GameData").AddComponent<game::GameData>();
      build(scene);
    });
    engine.LoadSceneNow(name);
  }
  game::SaveData& record() { return game::GameData::gameData->saveData; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
};

}  // namespace metatest
