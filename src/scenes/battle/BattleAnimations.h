// The battle's animation state machines: the hero's, the forging hero's, the gods' and the
// flashes of the effects.
#pragma once

#include <memory>
#include <string>

#include "engine/Animator.h"

namespace scenes {

// Idle, the plain attack (parameter::kAtt1) and the strong attack (parameter::kAtt2), both
// throwing a fireball (message::kFireball), the strong one followed by the super attack
// (message::kSuperBoom), and the hurt pose (parameter::kHbobo).
std::shared_ptr<const engine::AnimatorController> HeroController();
// Idle and a hammer blow (parameter::kKovka) that shows the sparks and rings the anvil.
std::shared_ptr<const engine::AnimatorController> ForgeController();
// A god at rest, its attack (on `attackParameter`) throwing its projectile (message::kFireball),
// and its hurt flicker (parameter::kAbobo).
std::shared_ptr<const engine::AnimatorController> GodController(const std::string& picture,
                                                                const std::string& attackParameter);
// An effect that is invisible until `parameter` flashes it for `seconds`; named state "Flash".
std::shared_ptr<const engine::AnimatorController> FlashController(const std::string& parameter, float seconds);

}  // namespace scenes
