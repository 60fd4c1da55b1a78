#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

// Integer settings by key, kept as a small JSON file in the persistent data folder. Every change
// is written at once, so a crash never loses the level the player picked.
class Settings {
 public:
  // An empty path keeps the settings in memory only; so does `writable` false, once read.
  void Open(std::filesystem::path file, bool writable = true);
  // Told the outcome of every write of the file: the failure, or an empty string.
  void OnWrite(std::function<void(const std::string& error)> told) { onWrite_ = std::move(told); }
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
  bool writable_ = true;
  std::function<void(const std::string&)> onWrite_;
  std::map<std::string, int> values_;
  std::string error_;
};

}  // namespace engine
