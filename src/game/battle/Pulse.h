#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Sequence.h"

namespace game {

// Sets a boolean of an animation state machine for a moment, which starts the animation that
// waits on it: for one frame, or for `seconds` of game time when given.
engine::Sequence PulseCo(engine::Ref<engine::Animator> animator, std::string parameter, float seconds = 0);

}  // namespace game
