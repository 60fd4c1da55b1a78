/*
 * Signs the player in once per object; after a success, later calls return without touching the
 * file. With a folder, the name comes from player.json, or a default profile is written there when
 * that file is absent.
 */
#include "game/services/LocalPlayerProfile.h"

#include "game/services/ServiceFiles.h"

namespace game {

namespace {
constexpr std::uintmax_t kMaxFileBytes = 1024;
constexpr const char* kNewPlayerName = "Player";
}  // namespace

std::string LocalPlayerProfile::Authenticate(const std::filesystem::path& folder) {
  lastWrite_.reset();
  if (authenticated_) return {};
  if (folder.empty()) {
    userName_ = kNewPlayerName;
    authenticated_ = true;
    return {};
  }
  const auto file = folder / "player.json";
  JsonFileRead read = ReadJsonFile(file, kMaxFileBytes);
  if (!read.error.empty()) return read.error;
  if (read.document) {
    auto name = read.document->is_object() && read.document->size() == 1
                    ? BoundedString(*read.document, "userName", kMaxNameLength)
                    : std::nullopt;
    if (!name) return file.string() + " is not a player profile";
    userName_ = *name;
  } else {
    lastWrite_ = WriteJsonFile(file, {{"userName", kNewPlayerName}});
    // Returning before the name and flag are set leaves the player signed out, so a later call
    // tries the file again.
    if (!lastWrite_->empty()) return *lastWrite_;
    userName_ = kNewPlayerName;
  }
  authenticated_ = true;
  return {};
}

}  // namespace game
