#pragma once

#include "engine/Behaviour.h"

namespace game {

class _Board;

// Centres the level camera over the board's grid.
class CameraScalar : public engine::Behaviour {
 public:
  engine::Ref<_Board> board;
  float cameraOffset = 0;  // the camera's depth

  void Start() override;
  void RepositonCamera(float x, float y);

  const char* DumpName() const override { return "CameraScalar"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
