#include "game/battle/HSaveScript.h"

#include "game/battle/Pulse.h"
#include "game/board/BoardDump.h"

namespace game {

void HSaveScript::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HSaveScript::Save() { StartSequence(StartSaveCo()); }

engine::Sequence HSaveScript::StartSaveCo() { return PulseCo(animatorPersSave, "hsave", kFlash); }

void HSaveScript::Dump(nlohmann::json& out) const { out["animatorPersSave"] = DumpRef(animatorPersSave); }

}  // namespace game
