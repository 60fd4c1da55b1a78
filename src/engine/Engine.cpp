/*
 * Runs a game frame by frame and carries its objects from creation through waking, starting and
 * updating to removal. New objects sit in a pending list until their scene is live and no scene is
 * being built; removed ones are only marked, then get their callbacks and are freed together at a
 * later step. Callbacks may create, disable or remove objects and start sequences at any moment,
 * so the walks go by index and recheck flags after a callback. Scene changes asked for during a
 * frame wait for its end, where the old scene is torn down before the new one wakes.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <system_error>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/PhysicsWorld.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // float frame times summed as doubles land a hair short
}

// `shuffleRandom_` reads `options_`, so `options_` has to stay declared before it in the class. It
// is a generator apart from `random`, so shuffling sequences does not use up the game's own random
// numbers.
Engine::Engine(EngineOptions options)
    : random(options.seed),
      options_(std::move(options)),
      shuffleRandom_(options_.seed ^ 0x5eed5eedULL),
      physics_(std::make_unique<PhysicsWorld>(*this)) {
  kept_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  if (options_.dataReadOnly) writeFaults.HeldElsewhere();
  if (!options_.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    // An unusable folder is logged and the engine carries on.
    if (ec) log.Write("data folder not usable: " + options_.dataDir.string() + ": " + ec.message());
    settings.Open(options_.dataDir / "settings.json", !options_.dataReadOnly);
    if (!settings.LastError().empty()) log.Write(settings.LastError());
    // Only failures are logged, but `writeFaults` is told of an empty error as well.
    settings.OnWrite([this](const std::string& error) {
      if (!error.empty()) log.Write(error);
      writeFaults.Report("settings.json", error);
    });
  }
}

// Left to themselves, the members would go in reverse order of declaration, physics before the
// scenes. The explicit resets end the coroutines first, then the scenes, then physics. OnDisable
// and OnDestroy are not called from here; that is the work of Quit.
Engine::~Engine() {
  for (auto& run : runs_) run->root.destroy();
  runs_.clear();
  staging_.reset();
  active_.reset();
  kept_.reset();
  physics_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder build) {
  RegisterScene(name, std::vector<SceneBuilder>{std::move(build)});
}

// Registering a name again replaces its earlier steps.
void Engine::RegisterScene(const std::string& name, std::vector<SceneBuilder> steps) {
  scenes_[name] = std::move(steps);
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (auto& [name, steps] : scenes_) names.push_back(name);
  return names;
}

// The last request in a frame wins. An unknown name is noticed only at the end of the frame, when
// LoadSceneNow logs it.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

bool Engine::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    log.Write("scene not found: " + name);
    return false;
  }
  auto scene = std::make_unique<Scene>(*this, name);
  // While this is set, copies made without a parent land in the new scene and FlushPendingAwake
  // wakes nothing, so no object wakes in a half-built scene.
  buildTarget_ = scene.get();
  for (auto& step : it->second) step(*scene);
  buildTarget_ = nullptr;
  SwapTo(std::move(scene));
  return true;
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    log.Write("scene not found: " + name);
    return nullptr;
  }
  // A second load drops the one still under way. The SceneLoad its caller holds then never turns
  // done.
  if (staging_) TearDown(*staging_);
  staging_ = std::make_unique<Scene>(*this, name);
  loading_ = std::make_shared<SceneLoad>();
  loading_->name = name;
  // At least 1, since progress() divides by it: a scene registered with no steps would give 0 / 0.
  loading_->steps = std::max<size_t>(1, it->second.size());
  return loading_;
}

// The old scene gets its OnDisable and OnDestroy calls while it is still the active one. Only
// after `next` takes its place do the new objects count as live, so the first flush wakes them all
// before StartAll starts any.
void Engine::SwapTo(std::unique_ptr<Scene> next) {
  if (active_) {
    TearDown(*active_);
    active_->EraseFreed();
  }
  pressTarget_ = {};
  active_ = std::move(next);
  FlushPendingAwake();
  StartAll();
  FlushPendingAwake();
  FinalizeRemoved();  // objects that removed themselves, or kept ones, while the scene started
  kept_->EraseFreed();
  active_->EraseFreed();
}

// Disabling here does not lead to a second OnDisable when FinalizeRemoved disables the objects
// again, because Finalize clears `onEnableCalled_`. The size is read anew on each pass, as
// OnDisable may add objects.
void Engine::TearDown(Scene& scene) {
  // A scene that is left is disabled while its objects can still reach one another, so a screen
  // can hand its state back before anything of it is gone.
  for (size_t i = 0; i < scene.objects_.size(); ++i)
    if (!scene.objects_[i]->removed_) Finalize(*scene.objects_[i], false);
  for (auto& o : scene.objects_)
    if (!o->removed_) MarkRemoved(*o);
  FinalizeRemoved();
}

// The order matters: Start has to come before Update, and sequences run after it. The flushes in
// between wake what one stage created before the next begins. At a timeScale of 0.5, 0.02 real
// seconds advance `time` by 0.01 and `unscaledTime` by 0.02; at 0 the fixed steps stop but Update
// still runs.
void Engine::Frame(float realSeconds) {
  clock.unscaledDeltaTime = realSeconds;
  clock.deltaTime = realSeconds * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledTime += realSeconds;
  ++clock.frameCount;

  FlushPendingAwake();
  RunFixedSteps();
  focus.Step(*this);
  DispatchPointer();
  FlushPendingAwake();
  StartAll();
  FlushPendingAwake();
  UpdateBehaviours();
  FlushPendingAwake();
  ResumeSequences();
  FlushPendingAwake();
  AdvanceAnimatorsAndSounds();
  ProcessRemovalsAndScenes();
  focus.EndFrame(input);
  input.EndFrame();
}

// Disabled behaviours are told too, as long as they have woken and their object is active.
void Engine::SetApplicationPaused(bool paused) {
  ForEachBehaviour([&](Behaviour& b) {
    if (b.awoken_) b.OnApplicationPause(paused);
  });
  FlushPendingAwake();
}

// Objects of a half-loaded scene never woke, so they go without OnDisable or OnDestroy.
void Engine::Quit() {
  if (staging_) TearDown(*staging_);
  // The scene goes first, as when it is left, so a screen hands its state back to the kept
  // objects (the save store) before they go and write it.
  for (Scene* scene : {active_.get(), kept_.get()})
    if (scene) TearDown(*scene);
  DestroyFinishedSequences();
  for (Scene* scene : {kept_.get(), active_.get(), staging_.get()})
    if (scene) scene->EraseFreed();
  quitRequested_ = true;
}

// Kept objects come before those of the active scene. The component count, unlike the object
// count, is read on each pass, so a component added by a callback to the object being visited is
// still reached in this walk.
template <class Fn>
void Engine::ForEachBehaviour(Fn&& fn, bool activeOnly) {
  for (Scene* scene : {kept_.get(), active_.get()}) {
    if (!scene) continue;
    // Objects made during the walk wait for the next one.
    size_t count = scene->objects_.size();
    for (size_t i = 0; i < count; ++i) {
      GameObject& o = *scene->objects_[i];
      if (o.removed_ || o.pending_ || (activeOnly && !o.activeInHierarchy())) continue;
      for (size_t c = 0; c < o.components_.size(); ++c) {
        if (!o.components_[c]->IsBehaviour()) continue;
        fn(static_cast<Behaviour&>(*o.components_[c]));
        // The callback may have removed or switched off its own object; the remaining components
        // must then be passed over.
        if (o.removed_ || (activeOnly && !o.activeInHierarchy())) break;
      }
    }
  }
}

void Engine::StartAll() {
  if (!startPending_) return;
  // Cleared before the walk, so that anything woken or enabled by a Start sets it again and is
  // found by the next walk.
  startPending_ = false;
  ForEachBehaviour([](Behaviour& b) {
    if (b.enabled_ && b.awoken_ && !b.started_) {
      b.started_ = true;
      b.Start();
    }
  });
}

void Engine::UpdateBehaviours() {
  ForEachBehaviour([](Behaviour& b) {
    // Something woken during this walk has not started yet, so its first Update comes after a
    // later StartAll.
    if (b.enabled_ && b.started_) b.Update();
  });
}

// Catches physics up with the game clock in equal steps. If a step were 0.02, with `fixedTime` at
// 1.00 and `time` at 1.05, steps would run to 1.02 and 1.04 and the remaining 0.01 would wait for
// a later frame.
void Engine::RunFixedSteps() {
  float frameDelta = clock.deltaTime;
  int steps = 0;
  while (clock.fixedTime + GameClock::fixedDeltaTime <= clock.time + kTimeEpsilon) {
    if (steps == GameClock::maxFixedSteps) {
      clock.fixedTime = clock.time;  // drop the backlog of a stall instead of spiralling
      break;
    }
    clock.fixedTime += GameClock::fixedDeltaTime;
    // FixedUpdate reads the step's length from `deltaTime`; the frame's own value is put back
    // after the loop.
    clock.deltaTime = GameClock::fixedDeltaTime;
    ForEachBehaviour([](Behaviour& b) {
      if (b.enabled_ && b.started_) b.FixedUpdate();
    });
    FlushPendingAwake();
    physics_->Step(GameClock::fixedDeltaTime);
    FlushPendingAwake();
    ++steps;
  }
  clock.deltaTime = frameDelta;
}

void Engine::AdvanceAnimatorsAndSounds() {
  ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // A Tick may lead to the object's removal, which ends the loop over its components.
    for (size_t c = 0; c < o.components_.size() && !o.removed_; ++c) {
      Component& component = *o.components_[c];
      if (component.builtin() == BuiltinKind::Animator || component.builtin() == BuiltinKind::AudioSource)
        component.Tick(clock.deltaTime, clock.unscaledDeltaTime);
    }
  });
  FlushPendingAwake();
}

void Engine::ProcessRemovalsAndScenes() {
  std::vector<ObjectHandle> due;
  // An object destroyed at time 10 with a delay of 0.5 falls due in the first frame whose time
  // reaches 10.5. Entries whose object has already gone are dropped.
  std::erase_if(delayed_, [&](const DelayedRemoval& d) {
    if (!d.object) return true;
    if (clock.time + kTimeEpsilon < d.at) return false;
    due.push_back(d.object);
    return true;
  });
  for (auto& h : due)
    if (GameObject* o = h.get()) MarkRemoved(*o);
  DestroyFinishedSequences();
  FinalizeRemoved();
  for (Scene* scene : {kept_.get(), active_.get(), staging_.get()})
    if (scene) scene->EraseFreed();

  if (loading_) {
    auto it = scenes_.find(loading_->name);
    // One step runs per frame and the swap takes a further one: with three steps, three frames
    // build and the fourth swaps.
    if (loading_->stepsDone < it->second.size()) {
      buildTarget_ = staging_.get();
      it->second[loading_->stepsDone](*staging_);
      buildTarget_ = nullptr;
      ++loading_->stepsDone;
    } else {
      // Built in an earlier frame, so the loading screen has shown it complete.
      loading_->stepsDone = loading_->steps;
      loading_->isDone = true;
      loading_.reset();
      // Cleared before the swap, so an older LoadScene request is dropped, while one made as the
      // new scene starts is still honoured just below.
      pendingScene_.clear();
      SwapTo(std::move(staging_));
    }
  }
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    // Emptied before loading, so that a LoadScene call from the new scene's Start is kept for the
    // end of the next frame.
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

// ---- objects

void Engine::OnObjectCreated(GameObject& object) {
  // A pending object is skipped by the walks and look-ups until FlushPendingAwake releases it.
  object.pending_ = true;
  pendingAwake_.push_back(ObjectHandle(&object));
}

void Engine::FlushPendingAwake() {
  if (pendingAwake_.empty()) return;
  std::vector<ObjectHandle> waiting;
  std::vector<GameObject*> ready;
  for (auto& h : pendingAwake_) {
    GameObject* o = h.get();
    if (!o) continue;
    bool live = &o->scene() == active_.get() || &o->scene() == kept_.get();
    if (live && buildTarget_ == nullptr) {
      // All ready objects stop being pending before the first is activated, so an Awake can
      // already find the others by name or tag.
      o->pending_ = false;
      ready.push_back(o);
    } else {
      waiting.push_back(h);
    }
  }
  // The list is settled before any Awake runs, because an Awake may create objects and come back
  // into this method.
  pendingAwake_ = std::move(waiting);
  for (GameObject* o : ready) Activate(*o);
}

// A disabled behaviour is woken too; only its OnEnable and Start wait. The flag is set before the
// call, so a nested activation cannot wake it twice.
void Engine::Wake(Behaviour& b) {
  if (b.awoken_) return;
  b.awoken_ = true;
  startPending_ = true;
  b.Awake();
}

// Wakes the object's behaviours first, then enables them, then goes down to the children. It may
// safely be repeated on a tree, as the flush does when parent and child are both waiting: the
// flags keep Awake, OnEnable and the first sound from running twice.
void Engine::Activate(GameObject& object) {
  if (object.removed_ || object.pending_ || !object.activeInHierarchy()) return;
  startPending_ = true;
  bool first = !object.awoken_;
  object.awoken_ = true;
  for (size_t c = 0; c < object.components_.size(); ++c) {
    if (object.components_[c]->IsBehaviour()) Wake(static_cast<Behaviour&>(*object.components_[c]));
    if (object.removed_) return;
  }
  for (size_t c = 0; c < object.components_.size(); ++c) {
    Component* comp = object.components_[c].get();
    if (comp->IsBehaviour()) {
      auto& b = static_cast<Behaviour&>(*comp);
      if (b.enabled_ && !b.onEnableCalled_) {
        b.onEnableCalled_ = true;
        b.OnEnable();
      }
    } else if (comp->builtin() == BuiltinKind::AudioSource && first && static_cast<AudioSource*>(comp)->playOnAwake) {
      static_cast<AudioSource*>(comp)->Play();
    }
    if (object.removed_ || !object.activeInHierarchy()) return;
  }
  auto children = object.transform.children();
  for (GameObject* child : children) Activate(*child);
}

// Sequences are cancelled, not paused, so switching the object on again does not bring them back.
void Engine::Deactivate(GameObject& object) {
  if (!object.awoken_ || object.pending_) return;
  for (size_t c = 0; c < object.components_.size(); ++c) {
    Component* comp = object.components_[c].get();
    if (comp->IsBehaviour()) {
      auto& b = static_cast<Behaviour&>(*comp);
      StopSequences(b);
      if (b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        b.OnDisable();
      }
    } else if (comp->builtin() == BuiltinKind::AudioSource) {
      static_cast<AudioSource*>(comp)->Stop();
    }
  }
  physics_->Forget(object);
  auto children = object.transform.children();
  // A child switched off by itself has already been through this.
  for (GameObject* child : children)
    if (child->activeSelf_ && !child->removed_) Deactivate(*child);
}

void Engine::OnActiveChanged(GameObject& object, bool nowActive) {
  // A pending object needs nothing now: the flush reads its active state when it releases it.
  if (object.pending_) return;
  if (nowActive)
    Activate(object);
  else
    Deactivate(object);
}

// On an object that has not woken yet there is nothing to do, since Activate will reach the new
// component with the others.
void Engine::OnComponentAdded(GameObject& object, Component& component) {
  if (!object.awoken_ || object.pending_ || !object.activeInHierarchy() || !component.IsBehaviour()) return;
  auto& b = static_cast<Behaviour&>(component);
  Wake(b);
  if (b.enabled_ && !b.onEnableCalled_ && !object.removed_) {
    b.onEnableCalled_ = true;
    b.OnEnable();
  }
}

void Engine::OnEnabledChanged(Behaviour& b) {
  startPending_ = true;
  GameObject& object = b.gameObject();
  if (!object.awoken_ || object.pending_ || !object.activeInHierarchy()) return;
  if (b.enabled_ && !b.onEnableCalled_) {
    b.onEnableCalled_ = true;
    // Another behaviour's Awake can enable this one before its own turn, and Awake must still come
    // before OnEnable.
    Wake(b);
    b.OnEnable();
  } else if (!b.enabled_ && b.onEnableCalled_) {
    b.onEnableCalled_ = false;
    b.OnDisable();
  }
}

GameObject* Engine::Instantiate(const Template& what, Vector3 position, float rotation, GameObject* parent) {
  if (!what) return nullptr;
  // A parent decides the scene; otherwise the scene under construction does, then the active one.
  Scene* target = parent ? &parent->scene() : (buildTarget_ ? buildTarget_ : active_.get());
  if (!target) return nullptr;
  // Restored afterwards, because a template may be instantiated inside another build.
  Scene* outer = buildTarget_;
  buildTarget_ = target;
  GameObject& root = what.build(*target);
  buildTarget_ = outer;
  if (parent) root.transform.SetParent(parent, false);
  root.transform.SetPosition(position);
  // Turns a world angle into a local one: 90 degrees under a parent at 30 gives 60.
  root.transform.localRotation = rotation - (parent ? parent->transform.rotation() : 0.f);
  FlushPendingAwake();  // a copy made during play wakes at once
  // The copy's own Awake may have destroyed it.
  return root.removed_ ? nullptr : &root;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->removed_) return;
  if (delay > 0) {
    // The delay counts scaled game time, so it stands still while timeScale is 0.
    delayed_.push_back({ObjectHandle(object), clock.time + delay});
    return;
  }
  MarkRemoved(*object);
}

// Calls no callbacks, so it can be used in the middle of a walk. The parent joins the list before
// its children, which is also the order of their OnDisable and OnDestroy calls.
void Engine::MarkRemoved(GameObject& object) {
  if (object.removed_) return;
  object.removed_ = true;
  GameObject::HierarchyChanged();
  registry_.Remove(object.id_);
  removed_.push_back(&object);
  for (GameObject* child : object.transform.children()) MarkRemoved(*child);
}

// With `destroyStep` false it stops sequences and sounds and calls OnDisable where OnEnable had
// run. With it true it calls OnDestroy, only for behaviours that woke, and takes the object out of
// physics.
void Engine::Finalize(GameObject& object, bool destroyStep) {
  for (size_t c = 0; c < object.components_.size(); ++c) {
    Component* comp = object.components_[c].get();
    if (comp->IsBehaviour()) {
      auto& b = static_cast<Behaviour&>(*comp);
      StopSequences(b);
      if (destroyStep) {
        if (b.awoken_) b.OnDestroy();
        StopSequences(b);  // OnDestroy may have started one
      } else if (b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        b.OnDisable();
      }
    } else if (comp->builtin() == BuiltinKind::AudioSource && !destroyStep) {
      static_cast<AudioSource*>(comp)->Stop();
    }
  }
  if (destroyStep) physics_->Forget(object);
}

void Engine::FinalizeRemoved() {
  if (removed_.empty()) return;
  std::vector<GameObject*> all;
  // OnDisable and OnDestroy may remove further objects, which form the next batch.
  while (!removed_.empty()) {
    auto batch = std::move(removed_);
    removed_.clear();
    // Every removed object is disabled before any is destroyed, as a whole tree goes at once.
    for (GameObject* o : batch) Finalize(*o, false);
    for (GameObject* o : batch) Finalize(*o, true);
    all.insert(all.end(), batch.begin(), batch.end());
  }
  DestroyFinishedSequences();
  // Unlinking has to finish before the loop below frees anything, because it reads each parent's
  // `removed_`. A parent that is going too needs no unlinking.
  for (GameObject* o : all) {
    GameObject* parent = o->transform.parent_;
    if (parent && !parent->removed_) {
      auto& siblings = parent->transform.children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
  }
  for (GameObject* o : all) {
    Scene& scene = *o->scene_;
    for (auto& slot : scene.objects_)
      if (slot.get() == o) {
        slot.reset();
        break;
      }
  }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // Keeps the whole tree, even when called on a child, so that parent and children never end up in
  // different scenes.
  GameObject* root = &object;
  while (root->transform.parent()) root = root->transform.parent();
  if (&root->scene() == kept_.get()) return;
  Scene& from = root->scene();
  std::vector<GameObject*> tree{root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (GameObject* child : tree[i]->transform.children()) tree.push_back(child);
  for (GameObject* o : tree)
    if (auto owned = from.Release(o)) kept_->Adopt(std::move(owned));
}

bool Engine::IsKept(const GameObject& object) const { return &object.scene() == kept_.get(); }

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    // The walk cannot be cut short, so `found` is tested to keep the first match; a kept object
    // wins over one in the active scene.
    if (!found && o.tag == tag && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  ForEachObject([&](GameObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) found.push_back(&o);
  });
  return found;
}

GameObject* Engine::FindByName(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

void Engine::RecordSound(std::string operation) { sounds_.Write(std::move(operation)); }

std::vector<std::string> Engine::TakeSounds(bool consume) { return consume ? sounds_.TakeNew() : sounds_.PeekNew(); }

// ---- sequences

SequenceId Engine::StartSequence(Behaviour& owner, Sequence sequence) {
  // Refusals return 0, which is never a real id since ids begin at 1. They come before Release, so
  // a refused coroutine stays with `sequence`.
  GameObject& object = owner.gameObject();
  if (object.removed_ || object.pending_ || !object.activeInHierarchy()) return 0;
  auto handle = sequence.Release();
  if (!handle) return 0;
  auto run = std::make_unique<SequenceRun>();
  run->engine = this;
  run->owner = &owner;
  run->id = nextSequence_++;
  run->root = run->leaf = handle;
  handle.promise().run = run.get();
  SequenceRun* started = run.get();
  runs_.push_back(std::move(run));
  ++resuming_;
  // The body runs at once up to its first wait, inside this call.
  handle.resume();
  --resuming_;
  return started->id;
}

void Engine::StopSequence(SequenceId id) {
  // Only marks the run, so a sequence may stop itself; its coroutine is destroyed later.
  for (auto& run : runs_)
    if (run->id == id) run->cancelled = true;
}

void Engine::StopSequences(const Behaviour& owner) {
  for (auto& run : runs_)
    if (run->owner == &owner) run->cancelled = true;
}

size_t Engine::LiveSequenceCount() const {
  return static_cast<size_t>(
      std::count_if(runs_.begin(), runs_.end(), [](auto& r) { return !r->done && !r->cancelled; }));
}

size_t Engine::LiveSequenceCount(const Behaviour& owner) const {
  return static_cast<size_t>(std::count_if(runs_.begin(), runs_.end(),
                                           [&](auto& r) { return r->owner == &owner && !r->done && !r->cancelled; }));
}

void Engine::ResumeSequences() {
  // The due runs are collected first, because a resumed sequence may start others and make `runs_`
  // grow. The pointers stay good, as nothing is destroyed while `resuming_` is above 0.
  std::vector<SequenceRun*> due;
  for (auto& run : runs_) {
    // A sequence that suspended in frame 10 is resumed in frame 11 at the earliest.
    if (run->done || run->cancelled || run->suspendFrame >= clock.frameCount) continue;
    if (run->wait == SequenceRun::Wait::Frame ||
        (run->wait == SequenceRun::Wait::Seconds && clock.time + kTimeEpsilon >= run->wakeTime))
      due.push_back(run.get());
  }
  if (options_.shuffleSequences)
    for (size_t i = due.size(); i > 1; --i)
      std::swap(due[i - 1], due[static_cast<size_t>(shuffleRandom_.Range(0, static_cast<int>(i)))]);
  for (SequenceRun* run : due) {
    if (run->done || run->cancelled) continue;  // stopped by one that ran before it
    run->wait = SequenceRun::Wait::None;
    ++resuming_;
    run->leaf.resume();
    --resuming_;
  }
}

void Engine::DestroyFinishedSequences() {
  // Destroying a coroutine that is still running is undefined behaviour, and a scene change made
  // from within a sequence leads here. A count rather than a flag, since a sequence may start
  // another.
  if (resuming_ > 0) return;
  std::erase_if(runs_, [](const std::unique_ptr<SequenceRun>& run) {
    if (!run->done && !run->cancelled) return false;
    run->root.destroy();
    return true;
  });
}

}  // namespace engine
