/*
 * Turns named requests into starts, stops and mutes of the scene's audio sources. Awake registers
 * a message handler for each sound operation, so a scene event and a direct call end in the same
 * method. The one-line operations pass their own name and source to Play or Stop, and the mute
 * pair goes through SetMuteAll. Those three helpers record the name with the engine before they
 * touch a source.
 */
#include "game/presentation/SoundManager.h"

#include "engine/Fields.h"

namespace game {

void SoundManager::Awake() {
  // Scene bindings (buttons, animation events) reach every operation by its name.
  const std::pair<const char*, void (SoundManager::*)()> operations[] = {
      {"PlayRandomDrstroyNoise", &SoundManager::PlayRandomDrstroyNoise},
      {"Coin", &SoundManager::Coin},
      {"Molot", &SoundManager::Molot},
      {"AttHero", &SoundManager::AttHero},
      {"MenuDown", &SoundManager::MenuDown},
      {"MenuSound", &SoundManager::MenuSound},
      {"MenuSoundOff", &SoundManager::MenuSoundOff},
      {"FightSound", &SoundManager::FightSound},
      {"FightSoundOff", &SoundManager::FightSoundOff},
      {"EnemyAtt", &SoundManager::EnemyAtt},
      {"SaveSound", &SoundManager::SaveSound},
      {"Swipe", &SoundManager::Swipe},
      {"SowpadShell", &SoundManager::SowpadShell},
      {"SovpadSword", &SoundManager::SovpadSword},
      {"SovpadNeon", &SoundManager::SovpadNeon},
      {"Male", &SoundManager::Male},
      {"Famale", &SoundManager::Famale},
      {"MuteOnn", &SoundManager::MuteOnn},
      {"MuteOff", &SoundManager::MuteOff},
  };
  // The member pointer is copied into the handler because the table is local to Awake: a reference
  // to the entry would dangle by the time a message arrives.
  for (const auto& entry : operations)
    OnMessage(entry.first, [this, operation = entry.second] { (this->*operation)(); });
}

// The request is recorded before the source is checked, so an empty reference still leaves its
// entry in the record, though nothing plays.
void SoundManager::Play(const char* operation, engine::Ref<engine::AudioSource>& source) {
  engine().RecordSound(operation);
  if (auto* s = source.get()) s->Play();
}

void SoundManager::Stop(const char* operation, engine::Ref<engine::AudioSource>& source) {
  engine().RecordSound(operation);
  if (auto* s = source.get()) s->Stop();
}

void SoundManager::PlayRandomDrstroyNoise() { Play("PlayRandomDrstroyNoise", destroyNoise); }
void SoundManager::Coin() { Play("Coin", coin); }
void SoundManager::Molot() { Play("Molot", molot); }
void SoundManager::AttHero() { Play("AttHero", attHero); }
void SoundManager::MenuDown() { Play("MenuDown", menuDown); }
void SoundManager::MenuSound() { Play("MenuSound", menuSound); }
// Stops the source that MenuSound starts, but is recorded under its own name, so the two requests
// stay distinct in the record.
void SoundManager::MenuSoundOff() { Stop("MenuSoundOff", menuSound); }
void SoundManager::FightSound() { Play("FightSound", fightSound); }
void SoundManager::FightSoundOff() { Stop("FightSoundOff", fightSound); }
void SoundManager::EnemyAtt() { Play("EnemyAtt", enemyatt); }
void SoundManager::SaveSound() { Play("SaveSound", save); }
void SoundManager::Swipe() { Play("Swipe", svipe); }
void SoundManager::SowpadShell() { Play("SowpadShell", sovpadShell); }
void SoundManager::SovpadSword() { Play("SovpadSword", sovpadSword); }
void SoundManager::SovpadNeon() { Play("SovpadNeon", sovpadNeon); }
void SoundManager::Male() { Play("Male", male); }
void SoundManager::Famale() { Play("Famale", famale); }
void SoundManager::MuteOnn() { SetMuteAll("MuteOnn", true); }
void SoundManager::MuteOff() { SetMuteAll("MuteOff", false); }

// The list below names every source field of the class. A new field has to be added here as well,
// or muting would pass it by. Empty references are skipped.
void SoundManager::SetMuteAll(const char* operation, bool mute) {
  engine().RecordSound(operation);
  // A muted source keeps playing silently: music goes on where it has got to.
  for (auto* source : {&male, &famale, &sovpadNeon, &sovpadSword, &sovpadShell, &coin, &molot, &svipe, &destroyNoise,
                       &attHero, &menuDown, &menuSound, &fightSound, &enemyatt, &save})
    if (auto* s = source->get()) s->SetMute(mute);
}

void SoundManager::Fields(engine::FieldVisitor& v) const {
  // Each source by what it plays and how far it has got.
  auto source = [&](const char* name, const engine::Ref<engine::AudioSource>& ref) {
    const engine::AudioSource* s = ref.get();
    // A missing source is written as null under its name, so the output has the same entries
    // whichever sources the scene has set.
    if (!s) return v.Null(name);
    v.Object(name, [&] {
      v("clip", s->clip)("isPlaying", s->isPlaying())("mute", s->mute())("loop", s->loop)("time", s->time());
    });
  };
  // The entries follow the order in which the header declares the fields.
  source("destroyNoise", destroyNoise);
  source("attHero", attHero);
  source("menuDown", menuDown);
  source("menuSound", menuSound);
  source("svipe", svipe);
  source("sovpadSword", sovpadSword);
  source("sovpadShell", sovpadShell);
  source("sovpadNeon", sovpadNeon);
  source("molot", molot);
  source("coin", coin);
  source("fightSound", fightSound);
  source("enemyatt", enemyatt);
  source("save", save);
  source("male", male);
  source("famale", famale);
}

}  // namespace game
