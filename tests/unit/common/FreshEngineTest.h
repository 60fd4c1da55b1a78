#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace testbots {

// An engine over a fresh data folder of the test's own, run in frames of 1/60 s; the folder goes
// with the test.
struct FreshEngineTest : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("of-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
       std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }
  int LogCount(const std::string& line) const {
    const auto& lines = engine->log.Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

}  // namespace testbots
