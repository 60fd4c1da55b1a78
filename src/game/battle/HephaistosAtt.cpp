#include "game/battle/HephaistosAtt.h"

#include "game/battle/Pulse.h"
#include "game/board/BoardDump.h"
#include "game/names/AnimatorParameters.h"

namespace game {

void HephaistosAtt::Awake() { animatorPersSave = gameObject().GetComponent<engine::Animator>(); }

void HephaistosAtt::Gratt() { StartSequence(PulseCo(animatorPersSave, parameter::kGratt)); }

void HephaistosAtt::Dump(nlohmann::json& out) const { out["animatorPersSave"] = DumpRef(animatorPersSave); }

}  // namespace game
