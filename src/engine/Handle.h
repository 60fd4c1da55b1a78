#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

// Slots of the live objects. A slot's generation changes when its object is removed, so every
// handle that named the object reads as absent from then on, even once the slot is reused.
class ObjectRegistry {
 public:
  ObjectId Add(GameObject* object);
  void Remove(ObjectId id);
  GameObject* Get(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    GameObject* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// A weak reference to an object: reads as null once the object has been removed.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(const GameObject* object);  // NOLINT: a handle is made wherever an object is named
  GameObject* get() const { return registry_ ? registry_->Get(id_) : nullptr; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectHandle& o) const { return registry_ == o.registry_ && id_ == o.id_; }

 private:
  const ObjectRegistry* registry_ = nullptr;
  ObjectId id_;
};

// A weak reference to a component of an object; absent once its object has been removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT: as with ObjectHandle
  T* get() const { return object_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  ObjectHandle object() const { return object_; }

 private:
  T* component_ = nullptr;
  ObjectHandle object_;
};

}  // namespace engine
