#pragma once

#include "engine/Fields.h"

namespace engine {
class Animator;
}

namespace game {

// An animator as what it plays, its state and its parameters, rather than as the object it is
// on; null when absent.
struct AnimatorState {
  const engine::Animator* animator = nullptr;
};

void WriteField(engine::FieldVisitor& v, const char* name, AnimatorState state);

}  // namespace game
