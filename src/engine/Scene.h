#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene;

// A named factory that builds a fresh object tree with its values set (a piece, a fireball).
struct Template {
  std::string name;
  std::function<GameObject&(Scene&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// The objects of one scene, in the order they were made.
class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  // A new object, awoken by the engine once the tree that is being built is complete.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  std::unique_ptr<GameObject> Release(GameObject* object);
  void Adopt(std::unique_ptr<GameObject> object);
  void EraseFreed();

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
