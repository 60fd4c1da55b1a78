#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Dump.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace servicestest {

constexpr float kFrame = 1.f / 60.f;

// An engine over a fresh data folder of the test's own, playing scenes built by the test in
// frames of 1/60 s. `Restart` starts a new run over the same folder.
struct ServicesTest : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("of-services-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    std::filesystem::remove_all(dir);
    Restart(dir);
  }
  void TearDown() override {
    if (engine) engine->Quit();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Restart(const std::filesystem::path& dataDir) {
    if (engine) engine->Quit();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{1, dataDir, true});
  }
  void Load(const std::string& name, std::function<void(engine::Scene&)> build) {
    if (!engine->HasScene(name)) engine->RegisterScene(name, std::move(build));
    engine->LoadSceneNow(name);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }
  engine::Json Section(const char* name) { return engine::StateDump(*engine, false)[name]; }
  // Lines the log gained while `fn` ran.
  std::vector<std::string> LogOf(const std::function<void()>& fn) {
    size_t before = engine->log.Lines().size();
    fn();
    const auto& lines = engine->log.Lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }
  bool Shown(const std::string& name) {
    auto* o = engine->FindByName(name);
    return o && o->activeInHierarchy();
  }
  // Presses and releases on a shown button, as a player does; fails when something covers it.
  void Click(const std::string& name) {
    auto* button = engine->FindByName(name);
    ASSERT_TRUE(button && button->GetComponent<engine::Button>()) << "no shown button " << name;
    auto at = engine::Engine::CanvasToScreen(button->transform.position());
    ASSERT_EQ(engine->PointerTargetAt(at), button) << name << " is covered";
    engine->input.Press(at);
    Frames(1);
    engine->input.Release(at);
    Frames(1);
  }
};

}  // namespace servicestest
