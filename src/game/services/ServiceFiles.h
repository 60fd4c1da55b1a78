#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

// The local services keep small JSON files in the persistent data folder.
struct JsonFileRead {
  std::optional<nlohmann::json> document;  // empty when the file is absent or unreadable
  std::string error;                       // empty when the file is absent or was read
};

// Reads a JSON document of at most `maxBytes`; an absent file is no error.
JsonFileRead ReadJsonFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Replaces the file with the document durably (engine::WriteFileDurably), so that a failed write
// leaves the old file whole. Returns the failure, or an empty string.
std::string WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& document);

// A string field of at most `maxLength` bytes, not empty; nullopt otherwise.
std::optional<std::string> BoundedString(const nlohmann::json& object, const char* key, std::size_t maxLength);

}  // namespace game
