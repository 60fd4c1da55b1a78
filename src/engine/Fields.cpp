/*
 * Turns engine values into calls on a FieldVisitor, which decides the output form. Scalars and
 * strings go straight to one visitor method. Compound values open an array or object and pass each
 * part back through the visitor's call operator, which picks the overload for that part's type.
 * References to engine objects are checked first and become null when absent or removed.
 */
#include "engine/Fields.h"

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Scene.h"

namespace engine {

void WriteField(FieldVisitor& v, const char* name, bool value) { v.Bool(name, value); }
void WriteField(FieldVisitor& v, const char* name, int value) { v.Integer(name, value); }
// Each integer width needs its own exact overload, or a long argument would be ambiguous between
// the other arithmetic ones.
void WriteField(FieldVisitor& v, const char* name, long value) { v.Integer(name, value); }
void WriteField(FieldVisitor& v, const char* name, long long value) { v.Integer(name, value); }
// Kept apart from Integer, where the largest unsigned 64-bit value would turn into -1.
void WriteField(FieldVisitor& v, const char* name, unsigned long value) { v.Unsigned(name, value); }
void WriteField(FieldVisitor& v, const char* name, unsigned long long value) { v.Unsigned(name, value); }
void WriteField(FieldVisitor& v, const char* name, float value) { v.Float(name, value); }
void WriteField(FieldVisitor& v, const char* name, double value) { v.Double(name, value); }
// Without this overload a C string would match the deleted pointer template. The pointer must not
// be null, since a string_view is built from it.
void WriteField(FieldVisitor& v, const char* name, const char* value) { v.String(name, value); }
void WriteField(FieldVisitor& v, const char* name, std::string_view value) { v.String(name, value); }
void WriteField(FieldVisitor& v, const char* name, const std::string& value) { v.String(name, value); }

void WriteField(FieldVisitor& v, const char* name, Vector2 value) {
  v.Array(name, [&] { v(nullptr, value.x)(nullptr, value.y); });
}

void WriteField(FieldVisitor& v, const char* name, Vector3 value) {
  v.Array(name, [&] { v(nullptr, value.x)(nullptr, value.y)(nullptr, value.z); });
}

void WriteField(FieldVisitor& v, const char* name, Color value) {
  v.Array(name, [&] { v(nullptr, value.r)(nullptr, value.g)(nullptr, value.b)(nullptr, value.a); });
}

void WriteField(FieldVisitor& v, const char* name, const GameObject* object) {
  // The null test must come first, as removed() is called through the pointer.
  if (!object || object->removed()) return v.Null(name);
  v.Object(name, [&] { v("name", object->name)("active", object->activeInHierarchy()); });
}

void WriteField(FieldVisitor& v, const char* name, const ObjectHandle& object) { v(name, object.get()); }

void WriteField(FieldVisitor& v, const char* name, const Image* image) {
  if (!image || image->gameObject().removed()) return v.Null(name);
  v.Object(name, [&] {
    v("sprite", image->sprite)("fillAmount", image->fillAmount)("color", image->color);
    // Combines both states: an enabled image on an inactive object is written as false.
    v("enabled", image->enabled && image->gameObject().activeInHierarchy());
  });
}

void WriteField(FieldVisitor& v, const char* name, const Text* text) {
  // Only removal gives null; text on an inactive object is still written.
  if (!text || text->gameObject().removed()) return v.Null(name);
  v(name, text->text);
}

void WriteField(FieldVisitor& v, const char* name, const Template& what) {
  if (!what) return v.Null(name);
  v(name, what.name);
}

}  // namespace engine
