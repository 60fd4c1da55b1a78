#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveData.h"

namespace savetest {

// Compares two records field by field, so a failure names the field that differs.
void ExpectSameRecord(const game::SaveData& expected, const game::SaveData& actual);

// The first-run record with a value in every field that differs from its default, so a field
// that is lost or swapped shows.
game::SaveData Played();

// Assembles MS-NRBF bytes record by record, to write the files other writers make and
// damaged ones.
class NrbfBuilder {
 public:
  NrbfBuilder& Byte(std::uint8_t value);
  NrbfBuilder& Int(std::int32_t value);
  NrbfBuilder& Float(float value);
  NrbfBuilder& Text(std::string_view text);  // length-prefixed

  NrbfBuilder& Header(std::int32_t root, std::int32_t major = 1, std::int32_t minor = 0, std::int32_t headerId = -1);
  NrbfBuilder& Library(std::int32_t id, std::string_view name);
  // A class record with the game's layout; its member values follow.
  NrbfBuilder& SaveDataClass(std::int32_t id, std::int32_t library);
  NrbfBuilder& ItemsClass(std::int32_t id, std::int32_t library);
  NrbfBuilder& ClassWithId(std::int32_t id, std::int32_t layout);
  NrbfBuilder& ItemsArray(std::int32_t id, std::int32_t length, std::int32_t library);
  NrbfBuilder& IntArray(std::int32_t id, const std::vector<int>& values);
  NrbfBuilder& BoolArray(std::int32_t id, const std::vector<bool>& values);
  NrbfBuilder& Ref(std::int32_t id);
  NrbfBuilder& Null();
  NrbfBuilder& String(std::int32_t id, std::string_view text);
  NrbfBuilder& End();

  // The values of a SaveData record after its class record, all but the last, enemyTag: the
  // plain fields from `plain`, the five arrays as references by id (0 for null).
  struct ArrayIds {
    std::int32_t items = 3, lever = 4, isActive = 5, stars = 6, payActive = 7;
  };
  NrbfBuilder& SaveDataValues(const game::SaveData& plain, ArrayIds arrays);
  // An item's values after its Tag and Name.
  NrbfBuilder& ItemNumbers(const game::SaveData::Items& item);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A fresh empty folder, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace savetest
