#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace enginetest {

constexpr float kFrame = 1.f / 60.f;

// Writes every callback it receives into a shared journal, as "<object>.<callback>".
class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnMouseDown() override { Note("MouseDown"); }
  void OnMouseUp() override { Note("MouseUp"); }
  void Note(const std::string& what) { journal_.push_back(gameObject().name + "." + what); }

 private:
  std::vector<std::string>& journal_;
};

// An engine with one scene, "Test", built by the test's own function.
struct EngineTest : ::testing::Test {
  engine::Engine engine{engine::EngineOptions{7, {}, true}};
  std::vector<std::string> journal;

  void Load(std::function<void(engine::Scene&)> build, const std::string& name = "Test") {
    engine.RegisterScene(name, std::move(build));
    engine.LoadSceneNow(name);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  // The journal without the physics steps, whose count per frame varies with the 1/60 s frames.
  std::vector<std::string> TakeFrameCalls() {
    auto all = Take();
    std::erase_if(all, [](const std::string& s) { return s.ends_with(".FixedUpdate"); });
    return all;
  }
};

}  // namespace enginetest
