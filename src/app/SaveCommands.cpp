/*
 * Chooses a save subcommand by its word and its argument count together, so a known word with the
 * wrong number of files ends in the usage text and status 2. The helpers report trouble on `err`
 * after the name of the file concerned and return 1.
 */
#include "app/SaveCommands.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveJson.h"

namespace {

constexpr const char* kUsage = "usage: olympus-forge save dump FILE | save new FILE | save from-json IN OUT\n";

int Written(const std::string& file, const game::SaveFile::WriteResult& result, std::ostream& err) {
  if (result.ok) return 0;
  err << file << ": " << result.message << "\n";
  return 1;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
  game::SaveDataResult read = game::SaveFile::ReadFile(file);
  if (!read.record) {
    err << file << ": " << read.error << "\n";
    return 1;
  }
  out << engine::JsonText(game::SaveDataToJson(*read.record), 2) << "\n";
  return 0;
}

int FromJson(const std::string& in, const std::string& file, std::ostream& err) {
  std::ifstream stream(in);
  if (!stream) {
    err << in << ": cannot open\n";
    return 1;
  }
  // With exceptions turned off by the last argument, bad syntax comes back as a discarded value.
  auto json = nlohmann::json::parse(stream, nullptr, false);
  if (json.is_discarded()) {
    err << in << ": not valid JSON\n";
    return 1;
  }
  // Well-formed JSON may still not describe a save record. This is settled before the output file
  // is touched, so bad input leaves an existing one as it was.
  game::SaveDataResult record = game::SaveDataFromJson(json);
  if (!record.record) {
    err << in << ": " << record.error << "\n";
    return 1;
  }
  return Written(file, game::SaveFile::WriteFile(file, *record.record), err);
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1], out, err);
  if (args.size() == 2 && args[0] == "new")
    return Written(args[1], game::SaveFile::WriteFile(args[1], game::FirstRunSaveData()), err);
  if (args.size() == 3 && args[0] == "from-json") return FromJson(args[1], args[2], err);
  err << kUsage;
  return 2;
}
