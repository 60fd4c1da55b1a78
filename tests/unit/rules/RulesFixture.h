#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"

namespace rulestest {

constexpr float kFrame = 1.f / 60.f;

// An engine over a fresh data folder of the test's own, playing one scene built by the test in
// frames of 1/60 s.
struct RulesTest : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("of-rules-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{1, dir, true});
  }
  void TearDown() override {
    engine->Quit();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Load(std::function<void(engine::Scene&)> build) {
    engine->RegisterScene("Test", std::move(build));
    engine->LoadSceneNow("Test");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }
  int LogCount(const std::string& line) const {
    int n = 0;
    for (auto& l : engine->log.Lines()) n += l == line;
    return n;
  }
};

}  // namespace rulestest
