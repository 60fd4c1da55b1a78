/*
 * Turns a save record into lines of a field name and its value, and back again. Both directions
 * walk the same field table, and std::visit picks the Value or Parse overload for each member's
 * type. Reading therefore depends on the names coming in exactly the order in which they were
 * written.
 */
#include "InteropText.h"

#include <bit>
#include <cstdio>
#include <sstream>

#include "game/save/SaveDataFields.h"

namespace {

using game::SaveData;

// Hex keeps spaces and line breaks out of the token, which is read back with >>. The leading x
// keeps an empty string apart from a null one: "hi" is x6869, empty is x, null is ~.
std::string Str(const std::optional<std::string>& s) {
  if (!s) return "~";
  std::string out = "x";
  char hex[3];
  for (unsigned char c : *s) {
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  return out;
}

std::optional<std::string> ParseStr(const std::string& token) {
  if (token == "~") return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < token.size(); i += 2)
    out += static_cast<char>(std::stoi(token.substr(i, 2), nullptr, 16));
  return out;
}

std::string Value(int v) { return std::to_string(v); }
std::string Value(bool v) { return v ? "1" : "0"; }
std::string Value(float v) {
  char hex[9];
  // The bit pattern keeps values that decimal text could lose, such as -0.0 or a denormal; 1.0f is
  // 3f800000.
  std::snprintf(hex, sizeof hex, "%08x", std::bit_cast<std::uint32_t>(v));
  return hex;
}
std::string Value(const std::optional<std::string>& v) { return Str(v); }

template <typename T>
std::string Value(const std::vector<T>& values) {
  std::string out = std::to_string(values.size());
  for (T v : values) out += " " + Value(v);
  return out;
}

std::string Value(const std::vector<std::shared_ptr<SaveData::Items>>& items) {
  std::string out = std::to_string(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    // Compares pointers, not contents, to find the first slot holding the same object. If slot 12
    // shares the entry of slot 0, it is written as "ref 0", so sharing survives the round trip.
    std::size_t same = 0;
    while (same < i && items[same] != item) ++same;
    if (!item)
      out += "\nnull";
    else if (same < i)
      out += "\nref " + std::to_string(same);
    else {
      out += "\nitem";
      for (const auto& f : game::kItemsFields) std::visit([&](auto p) { out += " " + Value((*item).*p); }, f.field);
    }
  }
  return out;
}

void Parse(std::istream& in, int& v) { in >> v; }
void Parse(std::istream& in, bool& v) {
  int b = 0;
  in >> b;
  v = b != 0;
}
void Parse(std::istream& in, float& v) {
  std::string hex;
  in >> hex;
  v = std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}
void Parse(std::istream& in, std::optional<std::string>& v) {
  std::string token;
  in >> token;
  v = ParseStr(token);
}

template <typename T>
void Parse(std::istream& in, std::vector<T>& values) {
  std::size_t count = 0;
  in >> count;
  values.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Read into a local first, because the elements of a vector<bool> cannot be bound to a bool&.
    T v{};
    Parse(in, v);
    values[i] = v;
  }
}

void Parse(std::istream& in, std::vector<std::shared_ptr<SaveData::Items>>& items) {
  std::size_t count = 0;
  in >> count;
  items.resize(count);
  for (auto& item : items) {
    std::string kind;
    in >> kind;
    if (kind == "ref") {
      std::size_t same = 0;
      in >> same;
      // The writer's references point only backwards, so the entry is already filled in when it is
      // looked up.
      item = items.at(same);
    } else if (kind == "item") {
      item = std::make_shared<SaveData::Items>();
      for (const auto& f : game::kItemsFields) std::visit([&](auto p) { Parse(in, (*item).*p); }, f.field);
    }
  }
}

}  // namespace

std::string ToInteropText(const SaveData& record) {
  std::string out;
  for (const auto& f : game::kSaveDataFields)
    std::visit(
        [&](auto p) {
          out += std::string(f.name) + " " + (game::LeftNull(record, f.name, p) ? "~" : Value(record.*p)) + "\n";
        },
        f.field);
  return out;
}

std::optional<SaveData> FromInteropText(const std::string& text) {
  std::istringstream in(text);
  SaveData record;
  for (const auto& f : game::kSaveDataFields) {
    std::string name;
    in >> name;
    if (name != f.name) return std::nullopt;
    std::visit(
        [&](auto p) {
          // A null array is "~" where its length would stand.
          if constexpr (game::kIsArray<game::FieldType<decltype(p)>>)
            if (in >> std::ws && in.peek() == '~') {
              in.get();
              // Records that the array was null, which the empty vector alone could not tell from
              // an array of length 0.
              record.nullArrays.emplace(f.name);
              return;
            }
          Parse(in, record.*p);
        },
        f.field);
  }
  // No name follows the last field to reveal a failed read, so the stream itself is checked.
  if (!in) return std::nullopt;
  return record;
}
