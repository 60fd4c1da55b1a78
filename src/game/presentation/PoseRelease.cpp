/*
 * Registers one message handler that clears the animator's attack flag, looking the animator up at
 * each message.
 */
#include "game/presentation/PoseRelease.h"

#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"

namespace game {

void PoseRelease::Awake() {
  OnMessage(message::kPoseEnd, [this] {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(parameter::kAtt, false);
  });
}

}  // namespace game
