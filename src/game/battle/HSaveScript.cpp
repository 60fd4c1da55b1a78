#include "game/battle/HSaveScript.h"

#include "game/battle/Pulse.h"
#include "game/board/BoardDump.h"
#include "game/names/AnimatorParameters.h"

namespace game {

void HSaveScript::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HSaveScript::Save() { StartSequence(StartSaveCo()); }

engine::Sequence HSaveScript::StartSaveCo() { return PulseCo(animatorPersSave, parameter::kHsave, kFlash); }

void HSaveScript::Dump(nlohmann::json& out) const { out["animatorPersSave"] = DumpRef(animatorPersSave); }

}  // namespace game
