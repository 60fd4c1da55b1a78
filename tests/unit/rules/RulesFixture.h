#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "unit/common/FreshEngineTest.h"

namespace rulestest {

constexpr float kFrame = 1.f / 60.f;

// An engine over a fresh data folder of the test's own, playing one scene built by the test in
// frames of 1/60 s.
struct RulesTest : testbots::FreshEngineTest {
  void Load(std::function<void(engine::Scene&)> build) {
    engine->RegisterScene("Test", std::move(build));
    engine->LoadSceneNow("Test");
  }
};

}  // namespace rulestest
