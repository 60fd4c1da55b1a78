#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/save/SaveData.h"

namespace game {

// The record's fields by name, in declaration order, for the code that walks every field the
// same way: the save file codec, the JSON form and the state dump.

using SaveDataField = std::variant<std::vector<std::shared_ptr<SaveData::Items>> SaveData::*,
                                   std::vector<int> SaveData::*, std::vector<bool> SaveData::*, bool SaveData::*,
                                   int SaveData::*, float SaveData::*, std::optional<std::string> SaveData::*>;

using ItemsField =
    std::variant<std::optional<std::string> SaveData::Items::*, int SaveData::Items::*, bool SaveData::Items::*>;

template <typename Field>
struct NamedField {
  std::string_view name;
  Field field;
};

inline constexpr std::array<NamedField<SaveDataField>, 24> kSaveDataFields{{
    {"items", &SaveData::items},
    {"leverForEnebled", &SaveData::leverForEnebled},
    {"isActive", &SaveData::isActive},
    {"tutorial", &SaveData::tutorial},
    {"tutorialHello", &SaveData::tutorialHello},
    {"tutorialInventar", &SaveData::tutorialInventar},
    {"tutorialInvGo", &SaveData::tutorialInvGo},
    {"sound", &SaveData::sound},
    {"stars", &SaveData::stars},
    {"payActive", &SaveData::payActive},
    {"level", &SaveData::level},
    {"fakeScore", &SaveData::fakeScore},
    {"nextLevel", &SaveData::nextLevel},
    {"levelScore", &SaveData::levelScore},
    {"highScore", &SaveData::highScore},
    {"lives", &SaveData::lives},
    {"ambrosia", &SaveData::ambrosia},
    {"heroDamage", &SaveData::heroDamage},
    {"heroSave", &SaveData::heroSave},
    {"hpHero", &SaveData::hpHero},
    {"fillHpHero", &SaveData::fillHpHero},
    {"decrease", &SaveData::decrease},
    {"changeData", &SaveData::changeData},
    {"enemyTag", &SaveData::enemyTag},
}};

inline constexpr std::array<NamedField<ItemsField>, 8> kItemsFields{{
    {"Tag", &SaveData::Items::Tag},
    {"Name", &SaveData::Items::Name},
    {"Count", &SaveData::Items::Count},
    {"CountInGame", &SaveData::Items::CountInGame},
    {"Max", &SaveData::Items::Max},
    {"Available", &SaveData::Items::Available},
    {"Countable", &SaveData::Items::Countable},
    {"isActive", &SaveData::Items::isActive},
}};

// The type of the field a member pointer names.
template <typename Pointer>
struct FieldTypeOf;
template <typename Class, typename T>
struct FieldTypeOf<T Class::*> {
  using type = T;
};
template <typename Pointer>
using FieldType = typename FieldTypeOf<Pointer>::type;

template <typename T>
inline constexpr bool kIsArray = false;
template <typename T>
inline constexpr bool kIsArray<std::vector<T>> = true;

// Whether a field is an array the file left null, with nothing put into it since.
template <typename Pointer>
bool LeftNull(const SaveData& record, std::string_view name, Pointer field) {
  if constexpr (kIsArray<FieldType<Pointer>>)
    return (record.*field).empty() && record.nullArrays.count(std::string(name)) != 0;
  else
    return false;
}

// Notes as left null every array field whose index `isNull` holds for.
template <typename IsNull>
void NoteNullArrays(SaveData& record, IsNull isNull) {
  for (std::size_t i = 0; i < kSaveDataFields.size(); ++i)
    std::visit(
        [&](auto p) {
          if constexpr (kIsArray<FieldType<decltype(p)>>)
            if (isNull(i)) record.nullArrays.emplace(kSaveDataFields[i].name);
        },
        kSaveDataFields[i].field);
}

}  // namespace game
