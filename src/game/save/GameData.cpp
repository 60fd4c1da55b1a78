#include "game/save/GameData.h"

#include "engine/Fields.h"
#include "game/save/SaveDataVisit.h"
#include "game/save/SaveFile.h"

namespace game {

GameData* GameData::gameData = nullptr;

void GameData::Awake() {
  if (gameData) {
    // The store in use keeps its record. This one goes without reading the file: a second read
    // would only repeat the first, and must not move a damaged file aside twice.
    Destroy(&gameObject());
    return;
  }
  inUse_ = true;
  gameData = this;
  DontDestroyOnLoad(gameObject());
  Load();
}

void GameData::OnDisable() {
  if (inUse_) Save();
}

void GameData::OnDestroy() {
  if (gameData == this) gameData = nullptr;
}

void GameData::OnApplicationPause(bool paused) {
  if (!paused || !inUse_) return;
  Save();
  engine().log.Write("ApplicationPause");
}

void GameData::Save() {
  if (engine().dataDir().empty()) {
    engine().log.Write("saved");
    return;
  }
  if (engine().dataReadOnly()) {
    // Another copy of the game holds the data folder; its saves must not be overwritten.
    engine().log.Write("not saved: another copy of the game uses the data folder");
    return;
  }
  auto result = SaveFile::Save(engine().dataDir(), saveData);
  engine().writeFaults.Report(SaveFile::kFileName, result.ok ? "" : result.message);
  if (!result.ok) {
    // The old file is untouched and the record in memory is still the authority; play goes on,
    // and the player is told (DataNotice).
    engine().log.Write("save failed: " + result.message);
    return;
  }
  if (!result.message.empty()) engine().log.Write(result.message);
  engine().log.Write("saved");
}

void GameData::Load() {
  if (engine().dataDir().empty()) {
    saveData = FirstRunSaveData();
    return;
  }
  auto result = SaveFile::Load(engine().dataDir());
  saveData = std::move(result.record);
  loadMessage = result.message;
  loadMessageKey = result.messageKey;
  loadMessageFile = result.keptAs;
  for (auto& line : result.logLines) engine().log.Write(line);
}

void GameData::Fields(engine::FieldVisitor& v) const { WriteSaveData(v, saveData); }

}  // namespace game
