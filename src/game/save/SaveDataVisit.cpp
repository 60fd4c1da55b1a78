/*
 * Walks a save record through a field visitor, driven by the tables of names and member pointers,
 * so the output follows table order. WriteObject hands each member to the Write overload that its
 * type picks, and the catalogue's overload calls WriteObject again for each entry with the
 * entries' own table.
 */
#include "game/save/SaveDataVisit.h"

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Fields.h"
#include "game/save/SaveDataFields.h"

namespace game {

namespace {

using ItemList = std::vector<std::shared_ptr<SaveData::Items>>;

// The catalogue's entries are objects walked from their own table, which in turn call these.
template <typename Object, typename Field, std::size_t N>
void WriteObject(engine::FieldVisitor& v, const Object& object, const std::array<NamedField<Field>, N>& fields);

void Write(engine::FieldVisitor& v, const char* name, float value) { v.Double(name, value); }

void Write(engine::FieldVisitor& v, const char* name, const ItemList& items) {
  v.Array(name, [&] {
    for (const auto& item : items) {
      // A null entry is written as null rather than skipped, so the entries after it keep their
      // positions.
      if (!item) {
        v.Null(nullptr);
        continue;
      }
      v.Object(nullptr, [&] { WriteObject(v, *item, kItemsFields); });
    }
  });
}

template <typename T>
void Write(engine::FieldVisitor& v, const char* name, const T& value) {
  v(name, value);
}

template <typename Object, typename Field, std::size_t N>
void WriteObject(engine::FieldVisitor& v, const Object& object, const std::array<NamedField<Field>, N>& fields) {
  for (const auto& f : fields) {
    const std::string name(f.name);
    std::visit(
        [&](auto p) {
          // Only the whole record notes which arrays were left null. The compile-time test drops
          // the call for catalogue entries, which LeftNull does not accept.
          if constexpr (std::is_same_v<Object, SaveData>)
            if (LeftNull(object, f.name, p)) return v.Null(name.c_str());
          Write(v, name.c_str(), object.*p);
        },
        f.field);
  }
}

}  // namespace

void WriteSaveData(engine::FieldVisitor& v, const SaveData& record) { WriteObject(v, record, kSaveDataFields); }

}  // namespace game
