#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"

namespace {

// A player whose save file was damaged: the game starts from the backup, keeps the damaged file
// aside, and the hub tells him.
TEST(DamagedSave, TheHubTellsThePlayerAndTheBackupIsUsed) {
  auto dir = std::filesystem::temp_directory_path() / ("of-damaged-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    engine::Engine first(engine::EngineOptions{1, dir, true});
    scenes::RegisterScenes(first, GameConfig{});
    first.LoadSceneNow("Main");
    game::GameData::gameData->saveData.highScore = 700;
    game::GameData::gameData->Save();  // the good file, kept as the backup by the next save
    game::GameData::gameData->saveData.highScore = 900;
    first.Quit();
  }
  std::ofstream(dir / "vardel.dat", std::ios::binary | std::ios::trunc) << "not a save file";

  engine::Engine engine(engine::EngineOptions{1, dir, true});
  scenes::RegisterScenes(engine, GameConfig{});
  engine.LoadSceneNow("Main");
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(game::GameData::gameData->saveData.highScore, 700);
  auto* message = engine.FindByName("LoadMessage");
  ASSERT_TRUE(message);
  EXPECT_NE(message->GetComponent<engine::Text>()->text.find("could not be read"), std::string::npos)
      << message->GetComponent<engine::Text>()->text;
  EXPECT_TRUE(std::filesystem::exists(dir / "vardel.dat.damaged-1"));
  engine.Quit();
  std::filesystem::remove_all(dir);
}

}  // namespace
