#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

// Lowers the attack flag "att" that AniPlay raises, when the raised pose's clip says it is over,
// so one press of "Jump" raises the pose once and a held button keeps it up.
class PoseRelease : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
