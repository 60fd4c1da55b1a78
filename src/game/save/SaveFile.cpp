/*
 * Moves save records between memory and disk, with a fallback at each step of loading. Writing
 * encodes the whole record first, then hands the bytes to a durable write whose callback can keep
 * the old file as a backup. Loading tries the main file, then the backup, then a first-run record.
 * A file that does not decode is renamed out of the way before the next step, and a record that
 * does is completed and made sane before it is returned.
 */
#include "game/save/SaveFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/DurableFile.h"
#include "game/save/NrbfFormat.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaneRecord.h"

namespace game::SaveFile {

namespace {

namespace fs = std::filesystem;

std::string WithSuffix(const fs::path& file, const std::string& suffix) { return file.string() + suffix; }

// A second name for the file about to be replaced; a copy where links are not supported.
std::string KeepBackup(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return {};
  std::string backup = WithSuffix(file, ".bak");
  std::string fresh = backup + ".new";
  // The new backup is made under a temporary name and then renamed over the old one, so the
  // previous .bak stays until its successor exists. A .new left by an interrupted run goes first,
  // because a hard link cannot be created under a name already taken.
  fs::remove(fresh, ec);
  fs::create_hard_link(file, fresh, ec);
  // The copy puts its own result in ec, so a successful copy clears the link's error and the
  // rename goes ahead.
  if (ec) fs::copy_file(file, fresh, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(fresh, backup, ec);
  if (ec) return "backup not kept: " + ec.message();
  return {};
}

WriteResult WriteReplacing(const fs::path& file, const SaveData& record, bool keepBackup) {
  const std::vector<std::uint8_t> bytes = EncodeSaveData(record);
  std::string warning;
  std::string error =
      engine::WriteFileDurably(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), [&] {
        if (keepBackup) warning = KeepBackup(file);
      });
  if (!error.empty()) return {false, error};
  // A backup that could not be kept does not fail the save: ok stays true and the text travels as
  // a warning.
  return {true, warning};
}

// Never overwrites an earlier damaged file: the first free number is taken.
std::string KeepAside(const fs::path& file, std::string& keptAs) {
  for (int n = 1; n < 1000; ++n) {
    std::string target = WithSuffix(file, ".damaged-" + std::to_string(n));
    std::error_code ec;
    // A number whose name cannot be checked is passed over like one in use. With .damaged-1 and
    // .damaged-2 present, the file becomes .damaged-3.
    if (fs::exists(target, ec) || ec) continue;
    fs::rename(file, target, ec);
    if (ec) return "could not keep " + file.filename().string() + " aside: " + ec.message();
    // Set only once the rename has worked, as Load takes an empty name to mean that the file was
    // not kept.
    keptAs = fs::path(target).filename().string();
    return file.filename().string() + " kept as " + keptAs;
  }
  return "could not keep " + file.filename().string() + " aside: too many damaged files";
}

// Completed to the first-run sizes and held to the values the game can write.
SaveData Playable(SaveData record, std::vector<std::string>& logLines) {
  CompleteToFirstRun(record);
  for (std::string& line : MakeSane(record)) logLines.push_back(std::move(line));
  return record;
}

}  // namespace

SaveDataResult ReadFile(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec) return SaveDataResult::Failure("cannot read " + file.string() + ": " + ec.message());
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > nrbf::kMaxFileBytes) return SaveDataResult::Failure("the file is too large");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read puts the stream in a failed state, and a byte still waiting means the file grew
  // after its size was taken. In both cases the bytes are not decoded.
  if (!in || in.peek() != std::ifstream::traits_type::eof())
    return SaveDataResult::Failure("cannot read " + file.string());
  return DecodeSaveData(bytes);
}

WriteResult WriteFile(const fs::path& file, const SaveData& record) { return WriteReplacing(file, record, false); }

WriteResult Save(const fs::path& folder, const SaveData& record) {
  return WriteReplacing(folder / kFileName, record, true);
}

LoadResult Load(const fs::path& folder) {
  fs::path file = folder / kFileName;
  fs::path backup = WithSuffix(file, ".bak");
  LoadResult result;
  std::error_code ec;
  // Both answers are taken before anything is renamed, so hasFile still tells a damaged save from
  // a missing one after KeepAside has moved it.
  bool hasFile = fs::exists(file, ec);
  bool hasBackup = fs::exists(backup, ec);
  std::string keptAs;
  if (hasFile) {
    SaveDataResult read = ReadFile(file);
    if (read.record) {
      result.record = Playable(std::move(*read.record), result.logLines);
      result.outcome = LoadOutcome::Loaded;
      result.logLines.push_back("load");
      return result;
    }
    result.logLines.push_back("save file unreadable: " + read.error);
    result.logLines.push_back(KeepAside(file, keptAs));
  }
  // The key has two halves: what was lost, then how it ended. A damaged file put aside with a good
  // backup gives "save.kept.restored"; a missing file with an unreadable backup gives
  // "save.missing.afresh".
  const std::string lostKey = hasFile ? (keptAs.empty() ? "save.unreadable" : "save.kept") : "save.missing";
  result.keptAs = keptAs;
  const std::string lost = hasFile ? (keptAs.empty() ? "Your save file could not be read"
                                                     : "Your save file could not be read and was kept as " + keptAs)
                                   : "Your save file was missing";
  if (hasBackup) {
    SaveDataResult read = ReadFile(backup);
    if (read.record) {
      result.record = Playable(std::move(*read.record), result.logLines);
      result.outcome = LoadOutcome::RecoveredFromBackup;
      result.message = lost + "; your progress was restored from the last backup.";
      result.messageKey = lostKey + ".restored";
      result.logLines.push_back("save restored from " + backup.filename().string());
      result.logLines.push_back("load");
      return result;
    }
    std::string backupKeptAs;
    result.logLines.push_back("save backup unreadable: " + read.error);
    // The backup's new name goes to the log alone; result.keptAs and the player's message speak of
    // the main file.
    result.logLines.push_back(KeepAside(backup, backupKeptAs));
  }
  result.record = FirstRunSaveData();
  // With neither file present this is a first start: the outcome keeps its default, FirstRun, and
  // the message stays empty.
  if (!hasFile && !hasBackup) return result;
  result.outcome = LoadOutcome::ResetToFirstRun;
  result.message = lost + "; the game starts afresh.";
  result.messageKey = lostKey + ".afresh";
  result.logLines.push_back("save reset to first run");
  return result;
}

}  // namespace game::SaveFile
