/*
 * Builds the SoundManager object with an audio source for each clip in a table. The table pairs a
 * clip's name with the manager's field for it, so one loop can create the sources and link them
 * up.
 */
#include "scenes/SoundBoard.h"

namespace scenes {

namespace {
constexpr float kMusicVolume = 0.6f;  // under the effects
}

game::SoundManager& AddSoundManager(engine::Scene& scene) {
  auto& object = scene.CreateObject("SoundManager");
  auto& manager = object.AddComponent<game::SoundManager>();
  const std::pair<const char*, engine::Ref<engine::AudioSource>*> sources[] = {
      {"destroyNoise", &manager.destroyNoise},
      {"attHero", &manager.attHero},
      {"menuDown", &manager.menuDown},
      {"menuSound", &manager.menuSound},
      {"svipe", &manager.svipe},
      {"sovpadSword", &manager.sovpadSword},
      {"sovpadShell", &manager.sovpadShell},
      {"sovpadNeon", &manager.sovpadNeon},
      {"molot", &manager.molot},
      {"coin", &manager.coin},
      {"fightSound", &manager.fightSound},
      {"enemyatt", &manager.enemyatt},
      {"save", &manager.save},
      {"male", &manager.male},
      {"famale", &manager.famale},
  };
  for (auto [clip, field] : sources) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = clip;
    *field = &source;
  }
  // Has to follow the loop above, which sets these two fields. The other sources keep their
  // default looping and volume.
  for (auto* music : {manager.menuSound.get(), manager.fightSound.get()}) {
    music->loop = true;
    music->volume = kMusicVolume;
  }
  return manager;
}

}  // namespace scenes
