/*
 * Raises an animator flag, waits, then lowers it, testing the animator again because it may vanish
 * during the wait.
 */
#include "game/battle/Pulse.h"

namespace game {

engine::Sequence PulseCo(engine::Ref<engine::Animator> animator, std::string parameter, float seconds) {
  if (!animator) co_return;
  animator->SetBool(parameter, true);
  if (seconds > 0)
    co_await engine::Seconds{seconds};
  else
    co_await engine::NextFrame{};
  if (animator) animator->SetBool(parameter, false);
}

}  // namespace game
