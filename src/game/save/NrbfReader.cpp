/*
 * Turns the bytes of a save file into a SaveData record, or into a failure with a message.
 * DecodeSaveData checks the size and runs one Decoder, whose Cursor only moves forward and throws
 * DecodeError at the first fault. Objects, class layouts and libraries are kept in separate tables
 * by id until the end record; then the references are checked and the record is filled. Reading
 * and filling walk the same field tables, so a member is matched to its field by position.
 */
#include "game/save/NrbfReader.h"

#include <bit>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/Utf8.h"
#include "game/save/NrbfFormat.h"

namespace game {

namespace {

using namespace nrbf;
using ItemList = std::vector<std::shared_ptr<SaveData::Items>>;

// Thrown from any depth of the decoding and caught in DecodeSaveData, so the reading methods need
// no error returns.
struct DecodeError {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw DecodeError{std::move(message)}; }

// Names from a damaged file may be anything; a message shows only a short printable part.
std::string Quoted(std::string_view text) {
  std::string shown = "\"";
  // Cuts at 40 bytes and replaces everything outside printable ASCII, so a character of several
  // bytes shows as several question marks.
  for (char c : text.substr(0, 40)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  return shown + (text.size() > 40 ? "...\"" : "\"");
}

// Reads values one after another. Each read checks the remaining length before it touches a byte,
// so `offset_` never passes the end.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The offset is where reading has got to, so for a bad value it points just past the bytes
  // already read.
  [[noreturn]] void Fail(const std::string& message) const {
    game::Fail(message + " (at byte " + std::to_string(offset_) + ")");
  }

  std::uint8_t Byte() {
    Need(1);
    return bytes_[offset_++];
  }

  std::int32_t Int() {
    Need(4);
    std::uint32_t value = 0;
    // The lowest byte comes first whatever the machine's own order: 2C 01 00 00 gives 44 + 256 =
    // 300. Working unsigned keeps the top byte from being shifted into a sign bit.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_++]} << (8 * i);
    return static_cast<std::int32_t>(value);
  }

  // Takes the four bytes as a bit pattern, not as a number to convert: 00 00 80 3F is 1.0.
  float Float() { return std::bit_cast<float>(Int()); }

  // An object id: positive in every record the game's files hold.
  std::int32_t Id() {
    std::int32_t id = Int();
    if (id <= 0) Fail("object id " + std::to_string(id) + " is not positive");
    return id;
  }

  // Reads a length and bounds it before the caller reserves memory or does arithmetic with it.
  std::int32_t Count(std::int32_t limit) {
    std::int32_t count = Int();
    if (count < 0 || count > limit) Fail("length " + std::to_string(count) + " is out of range");
    return count;
  }

  void Need(std::size_t count) const {
    // Subtracting cannot wrap, since `offset_` is at most the size; adding `count` to `offset_`
    // could overflow for a huge count.
    if (count > bytes_.size() - offset_) Fail("the file ends too early");
  }

  // Length-prefixed UTF-8: the byte count seven bits at a time, at most five bytes.
  std::string String() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // The fifth byte is read at shift 28, so a sixth would come at 35 and is refused.
      if (shift > 28) Fail("a string's length is malformed");
      std::uint8_t b = Byte();
      // The low seven bits carry the value and the top bit says another byte follows: AC 02 gives
      // 44 + 2 * 128 = 300.
      length |= std::uint64_t{b & 0x7fu} << shift;
      if (!(b & 0x80)) break;
    }
    if (length > static_cast<std::uint64_t>(kMaxStringBytes)) Fail("a string is too long");
    // Must come before the string is built, which reads `length` bytes straight from the buffer.
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    // BinaryFormatter only ever writes well-formed UTF-8, so anything else is damage.
    if (!engine::IsUtf8(text)) Fail("a string is not UTF-8 text");
    offset_ += length;
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

// A member as read: a primitive, or a reference by id to an object anywhere in the file.
struct Ref {
  std::int32_t id = 0;  // 0 for null
};
using MemberValue = std::variant<Ref, std::int32_t, bool, float>;

enum class ClassKind { SaveData, Items };

struct ClassObject {
  ClassKind kind;
  std::vector<MemberValue> members;
};

struct ItemArray {
  std::vector<std::int32_t> elements;  // ids, 0 for null
};

using Object = std::variant<ClassObject, ItemArray, std::vector<int>, std::vector<bool>, std::string>;

// The words for each kind of object in Resolve's message when a reference leads to the wrong kind.
template <typename T>
constexpr const char* kWhat = "";
template <>
constexpr const char* kWhat<ClassObject> = "a record";
template <>
constexpr const char* kWhat<ItemArray> = "an item list";
template <>
constexpr const char* kWhat<std::vector<int>> = "a number list";
template <>
constexpr const char* kWhat<std::vector<bool>> = "a flag list";
template <>
constexpr const char* kWhat<std::string> = "a string";

// First every record is read into a table by id, then the record is built from the root by
// following references, so references may point forwards and shared entries stay shared.
class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  // Reads records until the end record. Each case consumes its whole record, so the next byte is
  // again a record type; a case that read too little or too much would throw off everything after
  // it.
  SaveData Decode() {
    ReadHeader();
    for (bool end = false; !end;) {
      auto type = static_cast<RecordType>(in_.Byte());
      switch (type) {
        case RecordType::MessageEnd: end = true; break;
        case RecordType::BinaryLibrary: ReadLibrary(); break;
        case RecordType::ClassWithMembersAndTypes: ReadClassWithLayout(); break;
        case RecordType::ClassWithId: ReadClassWithId(); break;
        case RecordType::BinaryArray: ReadItemArray(); break;
        case RecordType::ArraySinglePrimitive: ReadPrimitiveArray(); break;
        // A string record is refused here as well: strings are accepted only inside a member,
        // where ReadReference takes them.
        default: in_.Fail("unknown record type " + std::to_string(static_cast<int>(type)));
      }
    }
    // A reference may name an object that comes later, so this check has to wait for the end
    // record. It also covers objects that the root never leads to.
    for (std::int32_t id : references_)
      if (!objects_.count(id)) Fail("reference to missing object " + std::to_string(id));
    return Build();
  }

 private:
  void ReadHeader() {
    if (in_.Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) in_.Fail("not a save file");
    // The id of the object that Build starts from; the object itself has not been read yet.
    root_ = in_.Id();
    in_.Int();  // header id
    std::int32_t major = in_.Int();
    in_.Int();  // minor version
    if (major != kMajorVersion) Fail("format version " + std::to_string(major) + " is not supported");
  }

  // Every object and library counts towards the bound, so a file cannot fill memory with ids.
  std::int32_t NewId() {
    if (++records_ > kMaxObjects) in_.Fail("too many records");
    std::int32_t id = in_.Id();
    if (objects_.count(id)) in_.Fail("object id " + std::to_string(id) + " appears twice");
    return id;
  }

  // Library ids have a table of their own, so a library may carry the same number as an object.
  // The name is read only to move past it.
  void ReadLibrary() {
    if (++records_ > kMaxObjects) in_.Fail("too many records");
    std::int32_t id = in_.Id();
    in_.String();
    if (!libraries_.insert(id).second) in_.Fail("library id " + std::to_string(id) + " appears twice");
  }

  void ExpectLibrary() {
    std::int32_t id = in_.Int();
    if (!libraries_.count(id)) in_.Fail("unknown library " + std::to_string(id));
  }

  // Reads a class record that brings its own layout, followed directly by the values of its first
  // object. The name decides which field table the layout is held against.
  void ReadClassWithLayout() {
    std::int32_t id = NewId();
    std::string name = in_.String();
    ClassKind kind;
    if (name == kSaveDataClass)
      kind = ClassKind::SaveData;
    else if (name == kItemsClass)
      kind = ClassKind::Items;
    else
      in_.Fail("the file holds a class of another program, " + Quoted(name));
    if (kind == ClassKind::SaveData)
      ReadLayout(name, kSaveDataFields);
    else
      ReadLayout(name, kItemsFields);
    // The layout is filed under the id of the object that brought it, which is the number later
    // ClassWithId records give.
    layouts_[id] = kind;
    ReadObject(id, kind);
  }

  // The layout must be exactly the game's: member names, types and count.
  template <typename Field, std::size_t N>
  void ReadLayout(const std::string& className, const std::array<NamedField<Field>, N>& fields) {
    // The format stores all names, then all type bytes, then the extra details of the types that
    // need them, so the fields are walked three times. The loops cannot be merged without losing
    // the place in the file.
    std::int32_t count = in_.Int();
    if (count != static_cast<std::int32_t>(N))
      in_.Fail(className + " has " + std::to_string(count) + " members instead of " + std::to_string(N));
    for (const auto& f : fields)
      if (std::string name = in_.String(); name != f.name)
        in_.Fail(className + " has a member " + Quoted(name) + " where " + std::string(f.name) + " belongs");
    for (const auto& f : fields)
      if (in_.Byte() != static_cast<std::uint8_t>(MemberTypeOf(f.field).binaryType))
        in_.Fail(className + "." + std::string(f.name) + " has another type");
    for (const auto& f : fields) {
      MemberType type = MemberTypeOf(f.field);
      // Only primitives and primitive arrays have a detail byte; a string has none, and a class
      // member has a name and a library id instead.
      if (type.primitive != PrimitiveType::None && in_.Byte() != static_cast<std::uint8_t>(type.primitive))
        in_.Fail(className + "." + std::string(f.name) + " has another type");
      if (type.binaryType == BinaryType::Class) {
        if (in_.String() != type.className) in_.Fail(className + "." + std::string(f.name) + " has another type");
        ExpectLibrary();
      }
    }
    ExpectLibrary();
  }

  // Reads a further object of a class whose layout came earlier in the file; the layout must
  // already be known, because nothing in this record tells where its members end.
  void ReadClassWithId() {
    std::int32_t id = NewId();
    std::int32_t layout = in_.Int();
    auto it = layouts_.find(layout);
    if (it == layouts_.end()) in_.Fail("record refers to unknown class layout " + std::to_string(layout));
    ReadObject(id, it->second);
  }

  // Stores one value per field, in table order. Fill later uses the same index for the field and
  // the member, so both must walk the same table.
  void ReadObject(std::int32_t id, ClassKind kind) {
    ClassObject object{kind, {}};
    auto read = [&](const auto& fields) {
      object.members.reserve(fields.size());
      for (const auto& f : fields)
        std::visit([&](auto p) { object.members.push_back(ReadMember<FieldType<decltype(p)>>()); }, f.field);
    };
    if (kind == ClassKind::SaveData)
      read(kSaveDataFields);
    else
      read(kItemsFields);
    objects_.emplace(id, std::move(object));
  }

  template <typename T>
  MemberValue ReadMember() {
    // The field's C++ type picks both how many bytes are read and which alternative of MemberValue
    // is stored; Assign relies on finding that alternative again.
    if constexpr (std::is_same_v<T, bool>)
      return in_.Byte() != 0;
    else if constexpr (std::is_same_v<T, int>)
      return in_.Int();
    else if constexpr (std::is_same_v<T, float>)
      return in_.Float();
    else
      return ReadReference(std::is_same_v<T, std::optional<std::string>>);
  }

  // A reference member: null, a reference, or (for strings only) the string itself.
  Ref ReadReference(bool stringAllowed) {
    auto type = static_cast<RecordType>(in_.Byte());
    if (type == RecordType::ObjectNull) return {};
    if (type == RecordType::MemberReference) return Reference(in_.Id());
    if (type == RecordType::BinaryObjectString && stringAllowed) {
      std::int32_t id = NewId();
      // The text is kept in the object table like any other object, so a later member can refer to
      // this id instead of repeating it.
      objects_.emplace(id, in_.String());
      return {id};
    }
    in_.Fail("unexpected record type " + std::to_string(static_cast<int>(type)) + " in a member");
  }

  // Notes the id for the check at the end of Decode and does not look it up, as its object may
  // still be ahead.
  Ref Reference(std::int32_t id) {
    references_.push_back(id);
    return {id};
  }

  void ReadItemArray() {
    std::int32_t id = NewId();
    if (in_.Byte() != static_cast<std::uint8_t>(BinaryArrayType::Single)) in_.Fail("unsupported array shape");
    if (in_.Int() != 1) in_.Fail("unsupported array rank");
    std::int32_t length = in_.Count(kMaxArrayLength);
    // The sum cannot overflow: the total so far and the new length are each at most 65536.
    itemEntries_ += length;
    if (itemEntries_ > kMaxItemEntries) in_.Fail("too many catalogue entries");
    if (in_.Byte() != static_cast<std::uint8_t>(BinaryType::Class) || in_.String() != kItemsClass)
      in_.Fail("an array of another type");
    ExpectLibrary();
    ItemArray array;
    array.elements.reserve(length);
    // Adds a run of nulls as zero ids. The run must fit in what is left: with 16 entries and 10
    // read, a run of 7 fails. Comparing with the rest avoids an overflow from adding a large
    // count.
    auto nulls = [&](std::int32_t count) {
      if (count < 0 || count > length - static_cast<std::int32_t>(array.elements.size()))
        in_.Fail("more nulls than entries");
      array.elements.insert(array.elements.end(), count, 0);
    };
    // Counts entries rather than records, since one record can stand for many nulls. A run of zero
    // adds nothing but still uses up bytes, so the loop ends at the latest with the file.
    while (static_cast<std::int32_t>(array.elements.size()) < length) {
      switch (static_cast<RecordType>(in_.Byte())) {
        case RecordType::MemberReference: array.elements.push_back(Reference(in_.Id()).id); break;
        case RecordType::ObjectNull: nulls(1); break;
        case RecordType::ObjectNullMultiple256: nulls(in_.Byte()); break;
        case RecordType::ObjectNullMultiple: nulls(in_.Int()); break;
        default: in_.Fail("unexpected record in the item list");
      }
    }
    objects_.emplace(id, std::move(array));
  }

  void ReadPrimitiveArray() {
    std::int32_t id = NewId();
    std::int32_t length = in_.Count(kMaxArrayLength);
    switch (static_cast<PrimitiveType>(in_.Byte())) {
      case PrimitiveType::Int32: objects_.emplace(id, ReadValues<int>(length, 4)); break;
      case PrimitiveType::Boolean: objects_.emplace(id, ReadValues<bool>(length, 1)); break;
      default: in_.Fail("an array of another type");
    }
  }

  template <typename T>
  std::vector<T> ReadValues(std::int32_t length, std::size_t bytesEach) {
    // Checks the whole array at once, before memory is reserved: 1000 numbers need 4000 bytes,
    // 1000 flags need 1000.
    in_.Need(length * bytesEach);
    std::vector<T> values;
    values.reserve(length);
    for (std::int32_t i = 0; i < length; ++i) {
      if constexpr (std::is_same_v<T, bool>)
        values.push_back(in_.Byte() != 0);
      else
        values.push_back(in_.Int());
    }
    return values;
  }

  // Looks an object up and insists on its kind, because a reference in the file says nothing about
  // what it leads to. The result points into `objects_`, which no longer changes once Build has
  // begun.
  template <typename T>
  const T& Resolve(std::int32_t id) {
    auto it = objects_.find(id);
    if (it == objects_.end()) Fail("reference to missing object " + std::to_string(id));
    const T* object = std::get_if<T>(&it->second);
    if (!object) Fail("object " + std::to_string(id) + " is not " + kWhat<T>);
    return *object;
  }

  SaveData Build() {
    const ClassObject& root = Resolve<ClassObject>(root_);
    if (root.kind != ClassKind::SaveData) Fail("the file's root is not a save record");
    SaveData record;
    Fill(record, kSaveDataFields, root);
    // Assign skips a null reference, which leaves no trace in the filled record; the raw members
    // still tell null from empty, so they are asked here by position.
    NoteNullArrays(record, [&](std::size_t i) { return std::get<Ref>(root.members[i]).id == 0; });
    return record;
  }

  template <typename Object, typename Field, std::size_t N>
  void Fill(Object& out, const std::array<NamedField<Field>, N>& fields, const ClassObject& in) {
    // `p` is a pointer to member, so `out.*p` is the field itself and its type selects the Assign
    // overload.
    for (std::size_t i = 0; i < N; ++i) std::visit([&](auto p) { Assign(out.*p, in.members[i]); }, fields[i].field);
  }

  template <typename T>
  static void Assign(T& out, const MemberValue& value) {
    if constexpr (std::is_same_v<T, int>)
      out = std::get<std::int32_t>(value);
    else
      out = std::get<T>(value);
  }

  void Assign(std::optional<std::string>& out, const MemberValue& value) {
    std::int32_t id = std::get<Ref>(value).id;
    // Id 0 is null: the field keeps the value it was created with. The list overloads below do the
    // same.
    if (!id) return;
    const std::string& text = Resolve<std::string>(id);
    Spend(text.size());
    out = text;
  }

  template <typename T>
  void Assign(std::vector<T>& out, const MemberValue& value) {
    std::int32_t id = std::get<Ref>(value).id;
    if (!id) return;
    const std::vector<T>& values = Resolve<std::vector<T>>(id);
    // Charged before the copy, so an oversized record fails without first taking the memory.
    Spend(values.size() * sizeof(T));
    out = values;
  }

  void Assign(ItemList& out, const MemberValue& value) {
    std::int32_t id = std::get<Ref>(value).id;
    if (!id) return;
    const ItemArray& array = Resolve<ItemArray>(id);
    Spend(array.elements.size() * sizeof(out[0]));
    out.reserve(array.elements.size());
    // A null entry keeps its place, so the entries after it keep their catalogue index.
    for (std::int32_t element : array.elements) out.push_back(element ? Item(element) : nullptr);
  }

  // One object per id, so an entry listed twice is one entry, as it was when written.
  std::shared_ptr<SaveData::Items> Item(std::int32_t id) {
    // Creates an empty slot on the first visit. The reference stays valid while Fill runs, as
    // adding to a std::map does not move its other elements.
    auto& item = items_[id];
    if (item) return item;
    const ClassObject& object = Resolve<ClassObject>(id);
    if (object.kind != ClassKind::Items) Fail("object " + std::to_string(id) + " is not an item");
    item = std::make_shared<SaveData::Items>();
    Fill(*item, kItemsFields, object);
    return item;
  }

  // References let a small file name one long string many times; each copy counts.
  void Spend(std::size_t bytes) {
    // The total runs over the whole record: a text of 60000 bytes named by 70 entries costs
    // 4200000 and passes the limit of 4194304.
    recordBytes_ += bytes;
    if (recordBytes_ > kMaxRecordBytes) Fail("the record is too large");
  }

  Cursor in_;
  std::int32_t root_ = 0;
  std::int32_t itemEntries_ = 0;
  std::size_t recordBytes_ = 0;
  std::size_t records_ = 0;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, ClassKind> layouts_;
  std::map<std::int32_t, Object> objects_;
  std::vector<std::int32_t> references_;
  // Holds the entries already built during Build, by object id.
  std::map<std::int32_t, std::shared_ptr<SaveData::Items>> items_;
};

}  // namespace

// Decoding faults come back as a failure with their message rather than as an exception; other
// exceptions, such as running out of memory, pass through to the caller.
SaveDataResult DecodeSaveData(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return SaveDataResult::Failure("the file is empty");
  if (bytes.size() > kMaxFileBytes) return SaveDataResult::Failure("the file is too large");
  try {
    return {Decoder(bytes).Decode(), {}};
  } catch (const DecodeError& error) {
    return SaveDataResult::Failure(error.message);
  }
}

}  // namespace game
