/*
 * Loads integer settings from a JSON file into a map, answers reads from that map and writes all
 * of it back on a change. Open drops the previous values and error first, so a missing file means
 * empty settings and no error.
 */
#include "engine/Settings.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/JsonText.h"

namespace engine {

namespace {

constexpr std::uintmax_t kMaxFileSize = 64 * 1024;

bool FitsInt(const nlohmann::json& value) {
  using Limits = std::numeric_limits<int>;
  if (!value.is_number_integer()) return false;
  // Unsigned values are compared as such, since 18446744073709551615 read as signed would become
  // -1 and seem to fit.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t{Limits::max()};
  return value.get<std::int64_t>() >= Limits::min() && value.get<std::int64_t>() <= Limits::max();
}

}  // namespace

void Settings::Open(std::filesystem::path file, bool writable) {
  file_ = std::move(file);
  writable_ = writable;
  values_.clear();
  error_.clear();
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto size = std::filesystem::file_size(file_, ec);
  // Checked before parsing, so an oversized file is not read; exactly 65536 bytes still passes.
  if (ec || size > kMaxFileSize) {
    error_ = "settings file unreadable: " + file_.string();
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  // Exceptions are off: a syntax error yields a discarded value, which the object test below
  // rejects as well.
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    error_ = "settings file is not a JSON object: " + file_.string();
    return;
  }
  // A value the game could not have stored is left out rather than narrowed: 9223372036854775807
  // would read as -1.
  std::string refused;
  for (auto& [key, value] : doc.items()) {
    if (FitsInt(value)) {
      values_[key] = value.get<int>();
      continue;
    }
    // For a 1.5 under "a" and a text under "b" the list reads "a" (1.5), "b" (string).
    refused += (refused.empty() ? "" : ", ") + ("\"" + key + "\" (") +
               (value.is_number() ? value.dump() : std::string(value.type_name())) + ")";
  }
  if (!refused.empty()) error_ = "settings not taken, not whole numbers that fit: " + refused;
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Write();
}

void Settings::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the file alone.
  if (values_.erase(key)) Write();
}

void Settings::Write() {
  if (file_.empty() || !writable_) return;
  std::string error = WriteFileDurably(file_, JsonText(nlohmann::json(values_), 1) + "\n");
  // A successful write also clears an earlier read error.
  error_ = error.empty() ? "" : "settings not written: " + error;
  if (onWrite_) onWrite_(error_);
}

}  // namespace engine
