#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// A looping frame-by-frame animation: swaps the texture of the object's shared material at a
// fixed rate, so every object drawn with that material shows the same frame.
class Animation_seq : public engine::Behaviour {
 public:
  float fps = 24;
  std::vector<std::string> frames;  // pictures, in playing order
  int frameIndex = 0;               // the frame shown next

  void Start() override;
  void NextFrame();

  const char* DumpName() const override { return "Animation_seq"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  engine::Ref<engine::SpriteRenderer> renderer;
};

}  // namespace game
