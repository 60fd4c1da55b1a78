#include "game/battle/HephaistosBuster.h"

#include "game/battle/Pulse.h"
#include "game/board/BoardDump.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/presentation/SoundManager.h"

namespace game {

void HephaistosBuster::Awake() {
  OnMessage(message::kKovkaEff, [this] { KovkaEff(); });
  OnMessage(message::kSoundMolot, [this] { SoundMolot(); });
}

void HephaistosBuster::Start() { soundManager = FindObjectOfType<SoundManager>(); }

void HephaistosBuster::AttStart() { StartSequence(PulseCo(animatorPers, parameter::kKovka)); }

void HephaistosBuster::KovkaEff() {
  if (auto* effect = kovkaEff.get()) effect->SetActive(true);
}

void HephaistosBuster::SoundMolot() {
  if (soundManager) soundManager->Molot();
}

void HephaistosBuster::Dump(nlohmann::json& out) const {
  out["animatorPers"] = DumpRef(animatorPers);
  out["kovkaEff"] = engine::DumpObject(kovkaEff.get());
  out["soundManager"] = DumpRef(soundManager);
}

}  // namespace game
