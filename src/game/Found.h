#pragma once

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

// A reference, looked up once by type, to the scene object that answers one of the board's
// ports; absent when the scene has no such object or once it has been removed.
template <class T>
class Found {
 public:
  Found() = default;

  static Found Find(const engine::Engine& engine) {
    Found found;
    if (T* port = engine.FindObjectOfType<T>())
      if (auto* component = dynamic_cast<engine::Component*>(port)) {
        found.port_ = port;
        found.object_ = &component->gameObject();
      }
    return found;
  }

  T* get() const { return object_.get() ? port_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  engine::GameObject* object() const { return object_.get(); }

 private:
  T* port_ = nullptr;
  engine::ObjectHandle object_;
};

// Written in the state dump as the object it was found on.
template <class T>
void WriteField(engine::FieldVisitor& v, const char* name, const Found<T>& found) {
  v(name, found.object());
}

}  // namespace game
