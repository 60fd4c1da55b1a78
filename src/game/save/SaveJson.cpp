/*
 * Turns a save record into JSON and back. Writing reuses the shared field walk with a visitor that
 * fills a JSON object. Reading goes through the same field tables, where each member's type picks
 * a Read overload, and the first mismatch throws a ShapeError with the path to the value.
 * SaveDataFromJson catches it and returns a failure result, so a half-filled record does not get
 * out.
 */
#include "game/save/SaveJson.h"

#include <cmath>
#include <limits>

#include "engine/JsonFields.h"
#include "game/save/SaveDataFields.h"
#include "game/save/SaveDataVisit.h"

namespace game {

namespace {

using nlohmann::json;
using ItemList = std::vector<std::shared_ptr<SaveData::Items>>;

struct ShapeError {
  std::string message;
};

// The catalogue holds objects read from the field tables, which in turn call these.
void Read(const json& in, const std::string& where, ItemList& out);

void Read(const json& in, const std::string& where, int& out) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (!in.is_number_integer()) throw ShapeError{where + " must be a whole number"};
  // Numbers held as unsigned are compared as unsigned, because reading a very large one as signed
  // would wrap: 18446744073709551615 would become -1 and pass the range test.
  bool fits = in.is_number_unsigned()
                  ? in.get<std::uint64_t>() <= std::uint64_t{Limits::max()}
                  : in.get<std::int64_t>() >= Limits::min() && in.get<std::int64_t>() <= Limits::max();
  if (!fits) throw ShapeError{where + " is out of range"};
  out = in.get<int>();
}

void Read(const json& in, const std::string& where, bool& out) {
  if (!in.is_boolean()) throw ShapeError{where + " must be true or false"};
  out = in.get<bool>();
}

void Read(const json& in, const std::string& where, float& out) {
  if (!in.is_number()) throw ShapeError{where + " must be a number"};
  // Compared as a double, before narrowing: 1e39 is refused here, since a float reaches only about
  // 3.4e38.
  if (std::abs(in.get<double>()) > std::numeric_limits<float>::max()) throw ShapeError{where + " is out of range"};
  out = in.get<float>();
}

void Read(const json& in, const std::string& where, std::optional<std::string>& out) {
  if (in.is_null()) return out.reset();
  if (!in.is_string()) throw ShapeError{where + " must be a string or null"};
  out = in.get<std::string>();
}

const json& Array(const json& in, const std::string& where) {
  if (!in.is_array()) throw ShapeError{where + " must be an array or null"};
  return in;
}

// A null array is read as empty; SaveDataFromJson notes it as left null.
template <typename T>
void Read(const json& in, const std::string& where, std::vector<T>& out) {
  out.clear();
  if (in.is_null()) return;
  const json& array = Array(in, where);
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    // Each element is read into a local first, because an element of std::vector<bool> cannot be
    // bound to the bool& that Read takes.
    T value{};
    Read(array[i], where + "[" + std::to_string(i) + "]", value);
    out.push_back(value);
  }
}

template <typename Object, typename Field, std::size_t N>
void ObjectFromJson(const json& in, const std::string& where, Object& out,
                    const std::array<NamedField<Field>, N>& fields) {
  if (!in.is_object()) throw ShapeError{(where.empty() ? "the record" : where) + " must be an object"};
  for (const auto& f : fields) {
    std::string key(f.name);
    // The record itself has an empty path and adds no dot, so errors name "level" at the top and
    // "items[3].Count" inside a catalogue entry.
    std::string path = where.empty() ? key : where + "." + key;
    auto it = in.find(key);
    if (it == in.end()) throw ShapeError{path + " is missing"};
    std::visit([&](auto p) { Read(*it, path, out.*p); }, f.field);
  }
  // Every table name has been found by now, so an equal size proves that there is no extra key. A
  // catalogue entry with 9 keys against 8 fields has one unknown key, and the search is there to
  // name it.
  if (in.size() != N)
    for (const auto& [key, value] : in.items()) {
      bool known = false;
      for (const auto& f : fields) known = known || f.name == key;
      if (!known) throw ShapeError{(where.empty() ? key : where + "." + key) + " is not a field"};
    }
}

void Read(const json& in, const std::string& where, ItemList& out) {
  out.clear();
  if (in.is_null()) return;
  const json& array = Array(in, where);
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (array[i].is_null()) {
      // Null entries are kept, so later entries hold their index.
      out.push_back(nullptr);
      continue;
    }
    auto item = std::make_shared<SaveData::Items>();
    ObjectFromJson(array[i], where + "[" + std::to_string(i) + "]", *item, kItemsFields);
    out.push_back(std::move(item));
  }
}

}  // namespace

json SaveDataToJson(const SaveData& record) {
  json out = json::object();
  engine::JsonFields fields(out);
  WriteSaveData(fields, record);
  return out;
}

SaveDataResult SaveDataFromJson(const json& in) {
  try {
    SaveData record;
    ObjectFromJson(in, "", record, kSaveDataFields);
    // Must follow ObjectFromJson, which has proved every key present: operator[] on a const json
    // may not be given a missing key. The record alone cannot tell null from [], as both were read
    // into an empty vector.
    NoteNullArrays(record, [&](std::size_t i) { return in[std::string(kSaveDataFields[i].name)].is_null(); });
    return {std::move(record), {}};
  } catch (const ShapeError& error) {
    return SaveDataResult::Failure(error.message);
  }
}

}  // namespace game
