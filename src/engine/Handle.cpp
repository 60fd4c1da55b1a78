/*
 * Hands out registry slots, reusing the last freed one first, and makes handles that are empty for
 * null or removed objects.
 */
#include "engine/Handle.h"

#include "engine/GameObject.h"

namespace engine {

ObjectId ObjectRegistry::Add(GameObject* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
  // A stale id stops here, so a slot cannot enter the free list twice.
  if (Get(id) == nullptr) return;
  Slot& s = slots_[id.index];
  s.object = nullptr;
  // On overflow the generation skips 0, which a default id carries.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
}

ObjectHandle::ObjectHandle(const GameObject* object) {
  if (object && !object->removed()) {
    registry_ = &object->registry();
    id_ = object->id();
  }
}

}  // namespace engine
