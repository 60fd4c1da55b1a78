/*
 * Chooses the world file, with a path in the config going before the shipped one, and shares the
 * result read-only. Nothing is cached here, so each LevelDataOf call without config.levelData
 * reads the file again.
 */
#include "scenes/common/LevelData.h"

namespace scenes {

std::shared_ptr<const game::WorldFile> LoadLevelData(const GameConfig& config) {
  auto file = config.worldFile.empty() ? config.assetsDir / "levels" / "world.json" : config.worldFile;
  return std::make_shared<const game::WorldFile>(game::LoadWorldFile(file));
}

std::shared_ptr<const game::WorldFile> LevelDataOf(const GameConfig& config) {
  return config.levelData ? config.levelData : LoadLevelData(config);
}

}  // namespace scenes
