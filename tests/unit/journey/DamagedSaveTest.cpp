#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"

namespace {

void PlayDamagedSave(const GameConfig& config, const std::string& told) {
  auto dir = std::filesystem::temp_directory_path() / ("of-damaged-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    engine::Engine first(engine::EngineOptions{1, dir, true});
    scenes::RegisterScenes(first, config);
    first.LoadSceneNow("Main");
    game::GameData::gameData->saveData.highScore = 700;
    game::GameData::gameData->Save();  // the good file, kept as the backup by the next save
    game::GameData::gameData->saveData.highScore = 900;
    first.Quit();
  }
  std::ofstream(dir / "vardel.dat", std::ios::binary | std::ios::trunc) << "not a save file";

  engine::Engine engine(engine::EngineOptions{1, dir, true});
  scenes::RegisterScenes(engine, config);
  engine.LoadSceneNow("Main");
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(game::GameData::gameData->saveData.highScore, 700);
  auto* message = engine.FindByName("LoadMessage");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->GetComponent<engine::Text>()->text, told);
  EXPECT_TRUE(std::filesystem::exists(dir / "vardel.dat.damaged-1"));
  engine.Quit();
  std::filesystem::remove_all(dir);
}

struct Told {
  const char* language;
  const char* text;
};

// A player whose save file was damaged: the game starts from the backup, keeps the damaged file
// aside, and the hub tells him so in his language, naming the file it was kept as.
TEST(DamagedSave, TheHubTellsThePlayerAndTheBackupIsUsed) {
  for (Told told : {Told{"en",
                         "Your save file could not be read and was kept as vardel.dat.damaged-1; your progress was "
                         "restored from the last backup."},
                    Told{"ru",
                         "Не удалось прочитать файл сохранения, он сохранён как vardel.dat.damaged-1; прогресс "
                         "восстановлен из последней резервной копии."},
                    Told{"de",
                         "Dein Spielstand konnte nicht gelesen werden und wurde als vardel.dat.damaged-1 aufbewahrt; "
                         "dein Fortschritt wurde aus der letzten Sicherung wiederhergestellt."}}) {
    SCOPED_TRACE(told.language);
    GameConfig config;
    config.language = told.language;
    PlayDamagedSave(config, told.text);
  }
}

}  // namespace
