#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/save/SaveData.h"

// The save file in the persistent data folder: "vardel.dat", its backup "vardel.dat.bak", and
// unreadable files kept aside as "vardel.dat.damaged-N".
namespace game::SaveFile {

inline constexpr const char* kFileName = "vardel.dat";

struct WriteResult {
  bool ok = false;
  std::string message;  // why it failed, or a warning worth a log line; empty when all went well
};

// Writes the record to a temporary file in the folder, flushes it to the disk and renames it over
// vardel.dat, keeping the file it replaces as vardel.dat.bak. On failure the old file is untouched.
WriteResult Save(const std::filesystem::path& folder, const SaveData& record);

enum class LoadOutcome { Loaded, FirstRun, RecoveredFromBackup, ResetToFirstRun };

struct LoadResult {
  SaveData record;  // always complete, whatever happened
  LoadOutcome outcome = LoadOutcome::FirstRun;
  std::string message;                // for the player; empty when loaded or on a first start
  std::string messageKey;             // the message's key in the language files
  std::string keptAs;                 // the name a damaged file was kept under, for "{file}"
  std::vector<std::string> logLines;  // what happened, in order, for the engine's log
};

// Reads vardel.dat, completed to the first-run sizes. A file that cannot be read is kept aside
// under a new name and the backup is tried; only then does the game start afresh.
LoadResult Load(const std::filesystem::path& folder);

// One save file at any path, with no backup: for tools.
SaveDataResult ReadFile(const std::filesystem::path& file);
WriteResult WriteFile(const std::filesystem::path& file, const SaveData& record);

}  // namespace game::SaveFile
