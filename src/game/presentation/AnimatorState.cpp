/*
 * Writes an animator into a field dump as an object with its state and parameters, or as null when
 * there is none.
 */
#include "game/presentation/AnimatorState.h"

#include "engine/Animator.h"

namespace game {

void WriteField(engine::FieldVisitor& v, const char* name, AnimatorState state) {
  const engine::Animator* a = state.animator;
  if (!a) return v.Null(name);
  v.Object(name, [&] { v("state", a->state())("parameters", a->parameters()); });
}

}  // namespace game
