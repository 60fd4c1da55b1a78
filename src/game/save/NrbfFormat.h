#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/save/SaveDataFields.h"

// The parts of MS-NRBF (the .NET binary object-graph format) that the save file uses.
namespace game::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberReference = 0x09,
  ObjectNull = 0x0a,
  MessageEnd = 0x0b,
  BinaryLibrary = 0x0c,
  ObjectNullMultiple256 = 0x0d,
  ObjectNullMultiple = 0x0e,
  ArraySinglePrimitive = 0x0f,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kNoHeaders = -1;

inline constexpr std::string_view kSaveDataClass = "SaveData";
inline constexpr std::string_view kItemsClass = "SaveData+Items";
inline constexpr std::string_view kItemsArrayClass = "SaveData+Items[]";
inline constexpr std::string_view kDefaultLibraryName =
    "OlympusForge, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds on what a save file may hold; the game's own record is far below each of them.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;
inline constexpr std::int32_t kMaxArrayLength = 1 << 16;
inline constexpr std::int32_t kMaxStringBytes = 1 << 16;
inline constexpr std::size_t kMaxObjects = 1 << 16;
// Entries of all item lists together: a run of nulls is a few bytes for thousands of entries.
inline constexpr std::int32_t kMaxItemEntries = 1 << 16;
// Bytes of strings and arrays in the record built from a file, where one string may be shared
// by many entries.
inline constexpr std::size_t kMaxRecordBytes = 4 << 20;

// How a member of a given C++ type is declared in a class record.
struct MemberType {
  BinaryType binaryType;
  PrimitiveType primitive = PrimitiveType::None;  // of a primitive or a primitive array
  std::string_view className = {};                // of a class member
};

template <typename T>
constexpr MemberType MemberTypeFor() {
  if constexpr (std::is_same_v<T, bool>)
    return {BinaryType::Primitive, PrimitiveType::Boolean};
  else if constexpr (std::is_same_v<T, int>)
    return {BinaryType::Primitive, PrimitiveType::Int32};
  else if constexpr (std::is_same_v<T, float>)
    return {BinaryType::Primitive, PrimitiveType::Single};
  else if constexpr (std::is_same_v<T, std::optional<std::string>>)
    return {BinaryType::String};
  else if constexpr (std::is_same_v<T, std::vector<int>>)
    return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
  else if constexpr (std::is_same_v<T, std::vector<bool>>)
    return {BinaryType::PrimitiveArray, PrimitiveType::Boolean};
  else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<SaveData::Items>>>)
    return {BinaryType::Class, PrimitiveType::None, kItemsArrayClass};
  else
    static_assert(sizeof(T) == 0, "no save file type for this field");
}

// The declaration of one field of the record's field tables.
template <typename Field>
constexpr MemberType MemberTypeOf(const Field& field) {
  return std::visit([](auto p) { return MemberTypeFor<FieldType<decltype(p)>>(); }, field);
}

}  // namespace game::nrbf
