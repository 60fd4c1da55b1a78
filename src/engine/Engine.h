#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Focus.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Settings.h"
#include "engine/WriteFaults.h"

namespace engine {

class AudioMixer;
class Behaviour;
class Camera;
class Collider2D;
class Display;
class PhysicsWorld;

using SceneBuilder = std::function<void(Scene&)>;

// A scene loading in the background: one build step per frame, then it becomes active.
struct SceneLoad {
  std::string name;
  size_t stepsDone = 0;
  size_t steps = 1;
  bool isDone = false;
  float progress() const { return isDone ? 1.f : static_cast<float>(stepsDone) / static_cast<float>(steps); }
};

struct EngineOptions {
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: nothing is written to disk
  bool shuffleSequences = false;  // resume due sequences in a random order, to catch order bugs
  bool dataReadOnly = false;      // the data folder is read but never written (another copy holds it)
};

// The running game: clock, randomness, settings, log, input, scenes and their objects.
class Engine {
 public:
  static constexpr int screenWidth = 720;
  static constexpr int screenHeight = 1280;

  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  GameClock clock;
  Random random;
  Settings settings;
  Log log;
  InputState input;
  Focus focus;
  AudioMixer* audioMixer = nullptr;  // none when headless
  Display* display = nullptr;        // none when headless
  WriteFaults writeFaults;           // how the writes of the data folder's files went
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  bool dataReadOnly() const { return options_.dataReadOnly; }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder build);
  void RegisterScene(const std::string& name, std::vector<SceneBuilder> steps);
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  std::vector<std::string> SceneNames() const;
  // Changes scene at the end of the frame.
  void LoadScene(const std::string& name);
  // Changes scene now: the script runner's `scene` command and the first scene.
  bool LoadSceneNow(const std::string& name);
  std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
  Scene* activeScene() const { return active_.get(); }
  std::string activeSceneName() const { return active_ ? active_->name() : ""; }

  // Runs one frame of `realSeconds` (before the clock's speed): physics, pointer, Start and
  // Update, sequences, animators and sounds, removals and scene changes.
  void Frame(float realSeconds);
  void SetApplicationPaused(bool paused);
  // Ends the run: every object is disabled and removed through the usual callbacks.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Objects.
  GameObject* Instantiate(const Template& what, Vector3 position, float rotation = 0, GameObject* parent = nullptr);
  // Removes an object and its children: absent for every handle at once, freed at the end of
  // the frame, or after `delay` seconds of game time.
  void Destroy(GameObject* object, float delay = 0);
  void DontDestroyOnLoad(GameObject& object);
  bool IsKept(const GameObject& object) const;

  // Look-ups search the active scene and the kept objects, active objects only.
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* FindByName(std::string_view name) const;
  // Every object of the kept set, then of the active scene, in order; removed ones skipped.
  template <class Fn>
  void ForEachObject(Fn&& fn) const;
  const ObjectRegistry& registry() const { return registry_; }

  // Sequences.
  SequenceId StartSequence(Behaviour& owner, Sequence sequence);
  void StopSequence(SequenceId id);
  void StopSequences(const Behaviour& owner);
  size_t LiveSequenceCount() const;
  size_t LiveSequenceCount(const Behaviour& owner) const;  // the sequences that one behaviour runs

  // The camera and the screen.
  Camera* mainCamera() const;
  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;
  // Through a camera found once, for many points (none: the default view).
  static Vector2 WorldToScreen(const Camera* camera, Vector3 world);
  // Canvas pixels (origin at the centre, y up) to screen pixels and back.
  static Vector2 CanvasToScreen(Vector3 canvas);
  static Vector2 ScreenToCanvas(Vector2 screen);
  bool IsOnCanvas(const GameObject& object) const;
  // The object that the pointer would touch at a screen point: UI first, then the world.
  GameObject* PointerTargetAt(Vector2 screen) const;
  // The UI element alone that would take the pointer there; null where the world would.
  GameObject* CanvasTargetAt(Vector2 screen) const;

  // Sound operations played, for the state dump.
  void RecordSound(std::string operation);
  std::vector<std::string> TakeSounds(bool consume);

  PhysicsWorld& physics() { return *physics_; }

  // Engine-internal: object bookkeeping used by GameObject and Scene.
  ObjectRegistry& mutableRegistry() { return registry_; }
  void OnObjectCreated(GameObject& object);
  void OnActiveChanged(GameObject& object, bool nowActive);
  void OnComponentAdded(GameObject& object, Component& component);
  void OnEnabledChanged(Behaviour& behaviour);

 private:
  struct DelayedRemoval {
    ObjectHandle object;
    double at;
  };

  void Activate(GameObject& object);  // Awake and OnEnable where due, for a tree
  void Wake(Behaviour& behaviour);
  void FlushPendingAwake();
  void Deactivate(GameObject& object);
  void MarkRemoved(GameObject& object);
  void Finalize(GameObject& object, bool destroyStep);
  void FinalizeRemoved();
  void SwapTo(std::unique_ptr<Scene> next);
  void TearDown(Scene& scene);
  void StartAll();
  void RunFixedSteps();
  void DispatchPointer();
  void UpdateBehaviours();
  void ResumeSequences();
  void AdvanceAnimatorsAndSounds();
  void ProcessRemovalsAndScenes();
  void DestroyFinishedSequences();
  template <class Fn>
  void ForEachBehaviour(Fn&& fn, bool activeOnly = true);
  std::unique_ptr<Scene> Build(const std::string& name, size_t step, std::unique_ptr<Scene> scene);

  EngineOptions options_;
  Random shuffleRandom_;
  ObjectRegistry registry_;
  std::map<std::string, std::vector<SceneBuilder>> scenes_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> staging_;
  std::shared_ptr<SceneLoad> loading_;
  std::string pendingScene_;
  std::vector<ObjectHandle> pendingAwake_;
  std::vector<DelayedRemoval> delayed_;
  std::vector<GameObject*> removed_;
  std::vector<std::unique_ptr<SequenceRun>> runs_;
  SequenceId nextSequence_ = 1;
  int resuming_ = 0;
  ObjectHandle pressTarget_;
  bool startPending_ =
      true;     // a behaviour may be waiting for its Start: woken, enabled or activated since the last walk
  Log sounds_;  // the sound operations played, kept for the next dump as log lines are
  std::unique_ptr<PhysicsWorld> physics_;
  Scene* buildTarget_ = nullptr;
  bool quitRequested_ = false;
};

// Walked several times a frame by the engine itself, so a template rather than a std::function.
template <class Fn>
void Engine::ForEachObject(Fn&& fn) const {
  for (Scene* scene : {kept_.get(), active_.get()}) {
    if (!scene) continue;
    size_t count = scene->objects_.size();
    for (size_t i = 0; i < count; ++i) {
      GameObject& o = *scene->objects_[i];
      if (!o.removed_ && !o.pending_) fn(o);
    }
  }
}

template <class T>
T* Engine::FindObjectOfType() const {
  T* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
  std::vector<T*> found;
  ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (T* t : o.GetComponents<T>()) found.push_back(t);
  });
  return found;
}

}  // namespace engine
