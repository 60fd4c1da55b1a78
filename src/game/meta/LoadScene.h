#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// The loading screen: loads `levelName` in the background and shows how far it has come.
class LoadScene : public engine::Behaviour {
 public:
  static std::string levelName;  // the scene to load next

  engine::Ref<engine::Image> img;  // the progress bar
  engine::Ref<engine::Text> progressTxt;
  float progressNum = 0;  // 0..1

  // Every way to another scene goes through the loading screen.
  static void Go(engine::Engine& engine, const std::string& scene);
  // The progress in whole percent, as the screen shows it: 0.456 is "46 %".
  static std::string ProgressText(float progress);

  void Start() override;

  const char* DumpName() const override { return "LoadScene"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  engine::Sequence LoadCo();
};

}  // namespace game
