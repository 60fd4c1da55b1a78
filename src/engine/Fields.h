#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Image;
class Text;
struct Template;
class FieldVisitor;

// How each kind of field is written: the type of the field picks its form, so a behaviour names
// its fields once and never says how they look. Floats by their shortest form (0.1f as 0.1),
// references as what a player sees of them. A subsystem adds the forms of its own types as
// further `WriteField` overloads beside those types, where argument-dependent lookup finds them.
void WriteField(FieldVisitor& v, const char* name, bool value);
void WriteField(FieldVisitor& v, const char* name, int value);
void WriteField(FieldVisitor& v, const char* name, long value);
void WriteField(FieldVisitor& v, const char* name, long long value);
void WriteField(FieldVisitor& v, const char* name, unsigned long value);
void WriteField(FieldVisitor& v, const char* name, unsigned long long value);
void WriteField(FieldVisitor& v, const char* name, float value);
void WriteField(FieldVisitor& v, const char* name, double value);
void WriteField(FieldVisitor& v, const char* name, const char* value);
void WriteField(FieldVisitor& v, const char* name, std::string_view value);
void WriteField(FieldVisitor& v, const char* name, const std::string& value);
void WriteField(FieldVisitor& v, const char* name, Vector2 value);  // [x, y]
void WriteField(FieldVisitor& v, const char* name, Vector3 value);  // [x, y, z]
void WriteField(FieldVisitor& v, const char* name, Color value);    // [r, g, b, a]
// {"name", "active"}, or null when absent.
void WriteField(FieldVisitor& v, const char* name, const GameObject* object);
void WriteField(FieldVisitor& v, const char* name, const ObjectHandle& object);
// {"sprite", "fillAmount", "color", "enabled"}, or null.
void WriteField(FieldVisitor& v, const char* name, const Image* image);
// The text shown, or null.
void WriteField(FieldVisitor& v, const char* name, const Text* text);
// A template by its name; null when none is set.
void WriteField(FieldVisitor& v, const char* name, const Template& what);
// A pointer of a type with no form of its own would otherwise be written as a bool.
template <class T>
void WriteField(FieldVisitor& v, const char* name, const T* pointer) = delete;
template <class T>
void WriteField(FieldVisitor& v, const char* name, const Ref<T>& ref);
template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::vector<T>& list);
template <class T, std::size_t N>
void WriteField(FieldVisitor& v, const char* name, const std::array<T, N>& list);
// The value, or null when there is none.
template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::optional<T>& value);
template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::map<std::string, T>& map);

// Where a behaviour writes its section of the state dump: one call per field, in any order.
// Inside an object each value is a field by its name; inside an array the name is not used and
// each value is the next element.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Null(const char* name) = 0;
  virtual void Bool(const char* name, bool value) = 0;
  virtual void Integer(const char* name, long long value) = 0;
  virtual void Unsigned(const char* name, unsigned long long value) = 0;
  // Shortest form; a whole number as an integer, NaN and infinities as null.
  virtual void Float(const char* name, float value) = 0;
  // The value as it stands, every digit of it.
  virtual void Double(const char* name, double value) = 0;
  virtual void String(const char* name, std::string_view value) = 0;
  // A value already made as JSON, for the records that have a JSON form of their own.
  virtual void Json(const char* name, nlohmann::json value) = 0;
  virtual void BeginObject(const char* name) = 0;
  virtual void BeginArray(const char* name) = 0;
  virtual void End() = 0;

  template <class T>
  FieldVisitor& operator()(const char* name, const T& value) {
    WriteField(*this, name, value);
    return *this;
  }
  // An object or an array whose contents `body` writes through this visitor.
  template <class Body>
  FieldVisitor& Object(const char* name, Body body) {
    BeginObject(name);
    body();
    End();
    return *this;
  }
  template <class Body>
  FieldVisitor& Array(const char* name, Body body) {
    BeginArray(name);
    body();
    End();
    return *this;
  }
};

template <class T>
void WriteField(FieldVisitor& v, const char* name, const Ref<T>& ref) {
  v(name, ref.object());
}

template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::vector<T>& list) {
  v.Array(name, [&] {
    for (const T& element : list) v(nullptr, element);
  });
}

template <class T, std::size_t N>
void WriteField(FieldVisitor& v, const char* name, const std::array<T, N>& list) {
  v.Array(name, [&] {
    for (const T& element : list) v(nullptr, element);
  });
}

template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::optional<T>& value) {
  if (!value) return v.Null(name);
  v(name, *value);
}

template <class T>
void WriteField(FieldVisitor& v, const char* name, const std::map<std::string, T>& map) {
  v.Object(name, [&] {
    for (const auto& [key, value] : map) v(key.c_str(), value);
  });
}

// Images and texts are written by what they show, not as the object they are on.
inline void WriteField(FieldVisitor& v, const char* name, const Ref<Image>& image) { v(name, image.get()); }
inline void WriteField(FieldVisitor& v, const char* name, const Ref<Text>& text) { v(name, text.get()); }

}  // namespace engine
