#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "game/save/SaveData.h"

namespace game {

// The save store: the first one made lives for the whole run and keeps the one record; a store
// in a later scene removes itself. The record is written whole when the app is paused and when
// the store is disabled or removed (which includes the end of the app).
class GameData : public engine::Behaviour {
 public:
  static GameData* gameData;  // the store in use
  SaveData saveData;
  // What the player should be told about the last load (a damaged file, a backup used); the hub
  // shows it. Empty after a normal load or a first start.
  std::string loadMessage;
  std::string loadMessageKey;   // its key in the language files
  std::string loadMessageFile;  // what its "{file}" stands for

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void Save();
  void Load();
  void ChangeData() {}

  const char* DumpName() const override { return "SaveData"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  bool inUse_ = false;
};

}  // namespace game
