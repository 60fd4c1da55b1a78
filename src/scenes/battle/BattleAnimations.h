// The battle's animation state machines: the hero's, the forging hero's, the gods' and the
// flashes of the effects.
#pragma once

#include <memory>
#include <string>

#include "engine/Animator.h"

namespace scenes {

// Idle, the plain attack ("Att1") and the strong attack ("Att2"), both throwing a fireball,
// the strong one followed by the super attack, and the hurt pose ("hbobo").
std::shared_ptr<const engine::AnimatorController> HeroController();
// Idle and a hammer blow ("kovka") that shows the sparks and rings the anvil.
std::shared_ptr<const engine::AnimatorController> ForgeController();
// A god at rest, its attack (on `attackParameter`) throwing its projectile, and its hurt
// flicker ("abobo").
std::shared_ptr<const engine::AnimatorController> GodController(const std::string& picture,
                                                               const std::string& attackParameter);
// An effect that is invisible until `parameter` flashes it for `seconds`; named state "Flash".
std::shared_ptr<const engine::AnimatorController> FlashController(const std::string& parameter, float seconds);

}  // namespace scenes
