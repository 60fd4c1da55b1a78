#include "game/presentation/AniPlay.h"

#include "engine/Dump.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"

namespace game {

void AniPlay::Awake() { OnMessage(message::kPersAtt, [this] { PersAtt(); }); }

void AniPlay::Start() { ThisAnimator = gameObject().GetComponent<engine::Animator>(); }

void AniPlay::Update() {
  if (engine().input.GetButton("Jump")) PersAtt();
}

void AniPlay::PersAtt() {
  if (auto* animator = ThisAnimator.get()) animator->SetBool(parameter::kAtt, true);
}

void AniPlay::Dump(nlohmann::json& out) const {
  const auto* animator = ThisAnimator.get();
  out["ThisAnimator"] = animator ? engine::Json{{"state", animator->state()}, {"parameters", animator->parameters()}}
                                 : engine::Json(nullptr);
}

}  // namespace game
