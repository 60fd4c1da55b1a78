#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"

namespace presentationtest {

constexpr float kFrame = 1.f / 60.f;

// An engine playing one scene built by the test, stepped in frames of 1/60 s.
struct PresentationTest : ::testing::Test {
  engine::Engine engine{engine::EngineOptions{1, {}, true}};

  void Load(std::function<void(engine::Scene&)> build) {
    engine.RegisterScene("Test", std::move(build));
    engine.LoadSceneNow("Test");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
};

}  // namespace presentationtest
