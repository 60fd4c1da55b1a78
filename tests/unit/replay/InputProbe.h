/*
 * Provides the means to compare a live session with its replay. InputProbe turns the input of each
 * frame into one line of text in a journal, ProbedEngine runs a scene that holds such a probe, and
 * Replay feeds recorded commands to the headless runner and returns the journal that results. Two
 * sessions are the same to these tests when their journals are equal line by line.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace replaytest {

// Writes, every frame, the input the frame sees, the time it steps and the stored settings; and
// the app's trips to the background.
class InputProbe : public engine::Behaviour {
 public:
  explicit InputProbe(std::vector<std::string>& journal) : journal_(journal) {}
  void Update() override {
    const engine::InputState& in = engine().input;
    std::ostringstream line;
    // Nine significant digits tell any two different floats apart, so positions that differ in the
    // last bit give different lines.
    line.precision(9);
    line << engine().clock.frameCount << " +" << engine().clock.deltaTime << ": " << in.pointer.x << "," << in.pointer.y
         << (in.pointerHeld ? " held" : "") << (in.pointerPressed ? " pressed" : "")
         << (in.pointerReleased ? " released" : "") << (in.secondaryPressed ? " secondary" : "");
    for (const auto& k : in.keysPressed) line << " key:" << k;
    for (const auto& b : in.buttonsHeld) line << " button:" << b;
    for (const auto& b : in.padPressed) line << " pad-pressed:" << b;
    for (const auto& b : in.padHeld) line << " pad:" << b;
    for (const auto& [axis, value] : in.padAxes) line << " " << axis << "=" << value;
    for (const auto& [key, value] : engine().settings.All()) line << " " << key << "=" << value;
    journal_.push_back(line.str());
  }
  void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& journal_;
};

// An engine whose one scene holds a probe.
struct ProbedEngine {
  engine::Engine engine;
  std::vector<std::string> journal;
  ProbedEngine() {
    engine.RegisterScene("Probe",
                         [this](engine::Scene& s) { s.CreateObject("probe").AddComponent<InputProbe>(journal); });
    engine.LoadSceneNow("Probe");
  }
  // The body runs before the members are destroyed, so the journal still exists if a behaviour
  // writes to it while the engine quits.
  ~ProbedEngine() { engine.Quit(); }
  // The scene builder holds this object's address and the probe a reference to its journal, so a
  // copy would write into the original.
  ProbedEngine(const ProbedEngine&) = delete;
  ProbedEngine& operator=(const ProbedEngine&) = delete;
};

// The probe's journal when the headless runner plays `commands`.
inline std::vector<std::string> Replay(const std::string& commands) {
  ProbedEngine replay;
  headless::HeadlessPlatform platform;
  std::ostringstream out, err;
  app::ScriptRunner runner(replay.engine, platform, out, err);
  std::istringstream script(commands);
  // An ASSERT cannot stand here, as it returns without a value; a failed run is reported and the
  // journal is still returned.
  EXPECT_EQ(runner.Run(script, "recording"), 0) << err.str();
  return replay.journal;
}

}  // namespace replaytest
