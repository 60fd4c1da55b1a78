#pragma once

#include "engine/Scene.h"
#include "game/presentation/SoundManager.h"

namespace scenes {

// The scene's "SoundManager" object with its fifteen sources, each playing the clip of its own
// name; the two music tracks loop.
game::SoundManager& AddSoundManager(engine::Scene& scene);

}  // namespace scenes
