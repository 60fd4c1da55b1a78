#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Integer settings by key, kept as a small JSON file in the persistent data folder. Every change
// is written at once, so a crash never loses the level the player picked.
class Settings {
 public:
  // An empty path keeps the settings in memory only.
  void Open(std::filesystem::path file);
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  const std::map<std::string, int>& All() const { return values_; }
  // The last failure to read or write the file, for the log; empty when all went well.
  const std::string& LastError() const { return error_; }

 private:
  void Write();
  std::filesystem::path file_;
  std::map<std::string, int> values_;
  std::string error_;
};

}  // namespace engine
