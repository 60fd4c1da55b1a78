/*
 * Lets a held button or a message raise one animator flag. Start caches the animator; until then,
 * or on an object without one, PersAtt does nothing.
 */
#include "game/presentation/AniPlay.h"

#include "engine/Fields.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/presentation/AnimatorState.h"

namespace game {

void AniPlay::Awake() {
  OnMessage(message::kPersAtt, [this] { PersAtt(); });
}

void AniPlay::Start() { ThisAnimator = gameObject().GetComponent<engine::Animator>(); }

void AniPlay::Update() {
  // True on each frame of the hold, so the flag goes up again if the state machine lowers it
  // meanwhile.
  if (engine().input.GetButton("Jump")) PersAtt();
}

void AniPlay::PersAtt() {
  if (auto* animator = ThisAnimator.get()) animator->SetBool(parameter::kAtt, true);
}

void AniPlay::Fields(engine::FieldVisitor& v) const { v("ThisAnimator", AnimatorState{ThisAnimator.get()}); }

}  // namespace game
