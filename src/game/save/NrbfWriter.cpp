#include "game/save/NrbfWriter.h"

#include <bit>
#include <deque>
#include <map>
#include <tuple>
#include <variant>

namespace game {

namespace {

using namespace nrbf;
using ItemList = std::vector<std::shared_ptr<SaveData::Items>>;

// An object the id counter numbers: anything but a primitive value.
struct ObjectKey {
  enum class Kind { Root, Library, Array, Item, String };
  Kind kind;
  std::uintptr_t address = 0;
  std::string_view text = {};  // strings are one object per value, as the game's literals are

  auto operator<=>(const ObjectKey&) const = default;
};

ObjectKey KeyOf(ObjectKey::Kind kind, const void* address) { return {kind, reinterpret_cast<std::uintptr_t>(address)}; }

// BinaryFormatter's numbering: one counter for every kind of object, advanced by every look-up,
// even of an object that already has its number, unless it is the object looked up just before.
class ObjectIds {
 public:
  struct Id {
    std::int32_t value;
    bool isNew;
  };

  Id Lookup(const ObjectKey& key) {
    if (hasPrevious_ && previous_ == key) return {previousId_, false};
    auto [it, isNew] = ids_.try_emplace(key, next_++);
    hasPrevious_ = true;
    previous_ = key;
    previousId_ = it->second;
    return {it->second, isNew};
  }

 private:
  std::map<ObjectKey, std::int32_t> ids_;
  std::int32_t next_ = 1;
  bool hasPrevious_ = false;
  ObjectKey previous_{ObjectKey::Kind::Root};
  std::int32_t previousId_ = 0;
};

class Writer {
 public:
  explicit Writer(std::string_view libraryName) : libraryName_(libraryName) {}

  std::vector<std::uint8_t> Encode(const SaveData& record) {
    std::int32_t root = ids_.Lookup(KeyOf(ObjectKey::Kind::Root, &record)).value;
    Byte(RecordType::SerializedStreamHeader);
    Int(root);
    Int(kNoHeaders);
    Int(kMajorVersion);
    Int(kMinorVersion);
    queue_.emplace_back(&record, root);
    // Breadth first: an object's body follows everything queued before it.
    while (!queue_.empty()) {
      auto [object, id] = queue_.front();
      queue_.pop_front();
      std::visit([&, id = id](auto* o) { WriteObject(*o, id); }, object);
    }
    Byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  using Queued = std::variant<const SaveData*, const ItemList*, const std::vector<int>*, const std::vector<bool>*,
                              const SaveData::Items*>;

  void WriteObject(const SaveData& record, std::int32_t id) {
    // The library is announced just before the first record that names it.
    libraryId_ = ids_.Lookup(KeyOf(ObjectKey::Kind::Library, &libraryName_)).value;
    Byte(RecordType::BinaryLibrary);
    Int(libraryId_);
    String(libraryName_);
    WriteClass(kSaveDataClass, kSaveDataFields, record, id, saveDataLayout_);
  }

  void WriteObject(const SaveData::Items& item, std::int32_t id) {
    WriteClass(kItemsClass, kItemsFields, item, id, itemsLayout_);
  }

  void WriteObject(const ItemList& items, std::int32_t id) {
    Byte(RecordType::BinaryArray);
    Int(id);
    Byte(BinaryArrayType::Single);
    Int(1);  // rank
    Int(static_cast<std::int32_t>(items.size()));
    Byte(BinaryType::Class);
    String(kItemsClass);
    Int(libraryId_);
    std::int32_t nulls = 0;
    for (const auto& item : items) {
      if (!item) {
        ++nulls;
        continue;
      }
      WriteNulls(nulls);
      nulls = 0;
      Reference(KeyOf(ObjectKey::Kind::Item, item.get()), item.get());
    }
    WriteNulls(nulls);
  }

  template <typename T>
  void WriteObject(const std::vector<T>& values, std::int32_t id) {
    Byte(RecordType::ArraySinglePrimitive);
    Int(id);
    Int(static_cast<std::int32_t>(values.size()));
    Byte(MemberTypeFor<std::vector<T>>().primitive);
    for (T value : values) Member(value);
  }

  // The first object of a class carries the class's layout; later ones point back to it.
  template <typename Object, typename Field, std::size_t N>
  void WriteClass(std::string_view className, const std::array<NamedField<Field>, N>& fields, const Object& object,
                  std::int32_t id, std::int32_t& layoutId) {
    if (layoutId != 0) {
      Byte(RecordType::ClassWithId);
      Int(id);
      Int(layoutId);
    } else {
      layoutId = id;
      Byte(RecordType::ClassWithMembersAndTypes);
      Int(id);
      String(className);
      Int(static_cast<std::int32_t>(N));
      for (const auto& f : fields) String(f.name);
      for (const auto& f : fields) Byte(MemberTypeOf(f.field).binaryType);
      for (const auto& f : fields) {
        MemberType type = MemberTypeOf(f.field);
        if (type.primitive != PrimitiveType::None) Byte(type.primitive);
        if (type.binaryType == BinaryType::Class) {
          String(type.className);
          Int(libraryId_);
        }
      }
      Int(libraryId_);
    }
    for (const auto& f : fields)
      std::visit(
          [&](auto p) {
            if (LeftNull(object, f.name, p)) return Byte(RecordType::ObjectNull);
            Member(object.*p);
          },
          f.field);
  }

  static bool LeftNull(const SaveData& record, std::string_view name, auto field) {
    return game::LeftNull(record, name, field);
  }
  static bool LeftNull(const SaveData::Items&, std::string_view, auto) { return false; }  // no arrays

  void Member(bool value) { Byte(std::uint8_t{value}); }
  void Member(int value) { Int(value); }
  void Member(float value) { Int(std::bit_cast<std::int32_t>(value)); }

  // A string's value is written where it is first met; later uses refer to it.
  void Member(const std::optional<std::string>& value) {
    if (!value) return Byte(RecordType::ObjectNull);
    ObjectIds::Id id = ids_.Lookup({ObjectKey::Kind::String, 0, *value});
    if (!id.isNew) {
      Byte(RecordType::MemberReference);
      Int(id.value);
      return;
    }
    Byte(RecordType::BinaryObjectString);
    Int(id.value);
    String(*value);
  }

  template <typename T>
  void Member(const std::vector<T>& array) {
    Reference(KeyOf(ObjectKey::Kind::Array, &array), &array);
  }

  // An object met for the first time is queued; its body follows later.
  void Reference(const ObjectKey& key, Queued object) {
    ObjectIds::Id id = ids_.Lookup(key);
    if (id.isNew) queue_.emplace_back(object, id.value);
    Byte(RecordType::MemberReference);
    Int(id.value);
  }

  void WriteNulls(std::int32_t count) {
    if (count == 0) return;
    if (count == 1) return Byte(RecordType::ObjectNull);
    if (count < 256) {
      Byte(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(count));
      return;
    }
    Byte(RecordType::ObjectNullMultiple);
    Int(count);
  }

  template <typename Enum>
  void Byte(Enum value) {
    out_.push_back(static_cast<std::uint8_t>(value));
  }

  void Int(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }

  // Length-prefixed: the UTF-8 byte count, seven bits at a time, low bits first.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      std::uint8_t low = length & 0x7f;
      length >>= 7;
      out_.push_back(length ? low | 0x80 : low);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
  }

  std::string_view libraryName_;
  std::vector<std::uint8_t> out_;
  ObjectIds ids_;
  std::deque<std::pair<Queued, std::int32_t>> queue_;
  std::int32_t libraryId_ = 0;
  std::int32_t saveDataLayout_ = 0;
  std::int32_t itemsLayout_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeSaveData(const SaveData& record, std::string_view libraryName) {
  return Writer(libraryName).Encode(record);
}

}  // namespace game
