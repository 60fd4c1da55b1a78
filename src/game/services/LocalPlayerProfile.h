#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The local player of the games service: a profile file in the data folder, made at the first
// sign-in and read at every later one.
class LocalPlayerProfile {
 public:
  static constexpr std::size_t kMaxNameLength = 32;

  // Signs the player in from `folder` (an empty folder keeps the profile in memory only).
  // Returns the failure, or an empty string; a damaged profile is left as it is.
  std::string Authenticate(const std::filesystem::path& folder);
  bool authenticated() const { return authenticated_; }
  const std::string& userName() const { return userName_; }
  // How the profile's write at the last sign-in went (its failure, or empty); none when it wrote nothing.
  const std::optional<std::string>& lastWrite() const { return lastWrite_; }

 private:
  bool authenticated_ = false;
  std::string userName_;
  std::optional<std::string> lastWrite_;
};

}  // namespace game
