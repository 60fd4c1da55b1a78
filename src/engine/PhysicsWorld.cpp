#include "engine/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Physics.h"

namespace engine {

namespace {
struct BodyRecord {
  b2Body* body = nullptr;
  uint64_t serial = 0;  // order of making: pairs and removals go by it, never by memory address
  ObjectHandle object;
  Vector2 synced;  // where the body was last put or left the object
  float syncedRotation = 0;
  uint64_t seenInSync = 0;  // the last Sync that found its collider on an active object
};

// Two areas in contact, the one made first first; ordered by when they were made, so contacts are
// reported in the same order in every run.
struct Pair {
  uint64_t first_serial = 0, second_serial = 0;
  Collider2D* first = nullptr;
  Collider2D* second = nullptr;
  auto operator<=>(const Pair& o) const {
    return std::pair(first_serial, second_serial) <=> std::pair(o.first_serial, o.second_serial);
  }
  bool operator==(const Pair& o) const { return first_serial == o.first_serial && second_serial == o.second_serial; }
};

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
  explicit Impl(Engine& e) : engine(e), world(b2Vec2(0, -9.81f)) { world.SetContactListener(this); }

  Engine& engine;
  b2World world;
  std::unordered_map<Collider2D*, BodyRecord> bodies;
  uint64_t syncs = 0;
  std::set<Pair> touching;  // pairs of areas overlapping where at least one is a trigger
  std::vector<Pair> reporting;
  std::vector<Pair> begun;  // in this step, in the order Box2D found them
  uint64_t nextSerial = 1;

  static bool Reports(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }

  Pair Ordered(Collider2D* a, Collider2D* b) const {
    uint64_t sa = bodies.at(a).serial, sb = bodies.at(b).serial;
    return sa < sb ? Pair{sa, sb, a, b} : Pair{sb, sa, b, a};
  }

  void BeginContact(b2Contact* c) override {
    if (!Reports(c)) return;
    Pair p = Ordered(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    if (touching.insert(p).second) begun.push_back(p);
  }
  void EndContact(b2Contact* c) override {
    if (!Reports(c)) return;
    Pair p = Ordered(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    touching.erase(p);
    std::erase(begun, p);
  }

  void DestroyBody(std::unordered_map<Collider2D*, BodyRecord>::iterator it) {
    world.DestroyBody(it->second.body);  // ends its contacts through EndContact
    bodies.erase(it);
  }

  void CreateBody(Collider2D& collider) {
    GameObject& o = collider.gameObject();
    auto* rb = o.GetComponent<Rigidbody2D>();
    b2BodyDef def;
    def.type = rb ? (rb->isKinematic ? b2_kinematicBody : b2_dynamicBody) : b2_staticBody;
    Vector3 p = o.transform.position();
    def.position.Set(p.x, p.y);
    def.angle = o.transform.rotation() * b2_pi / 180.f;
    def.fixedRotation = true;
    def.gravityScale = rb ? rb->gravityScale : 0;
    if (rb) def.linearVelocity.Set(rb->velocity.x, rb->velocity.y);
    // Kinematic and static bodies never meet in Box2D; a moving trigger still must, so a
    // kinematic one is made a weightless dynamic body that nothing pushes (it is a sensor).
    if (rb && rb->isKinematic && collider.isTrigger) def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);

    Vector3 scale = o.transform.lossyScale();
    b2FixtureDef fd;
    fd.isSensor = collider.isTrigger;
    fd.density = 1;
    fd.friction = 0;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    fd.filter.groupIndex = collider.group;
    b2PolygonShape box;
    b2CircleShape circle;
    if (collider.shape == Collider2D::Shape::Box) {
      float hx = std::max(0.005f, collider.size.x * std::abs(scale.x) / 2);
      float hy = std::max(0.005f, collider.size.y * std::abs(scale.y) / 2);
      box.SetAsBox(hx, hy, b2Vec2(collider.offset.x * scale.x, collider.offset.y * scale.y), 0);
      fd.shape = &box;
    } else {
      circle.m_radius = std::max(0.005f, collider.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
      circle.m_p.Set(collider.offset.x * scale.x, collider.offset.y * scale.y);
      fd.shape = &circle;
    }
    body->CreateFixture(&fd);
    bodies[&collider] = {body, nextSerial++, ObjectHandle(&o), p.xy(), o.transform.rotation()};
  }

  void Sync() {
    ++syncs;
    engine.ForEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      for (auto& component : o.components()) {
        if (component->builtin() != BuiltinKind::Collider2D) continue;
        auto* collider = static_cast<Collider2D*>(component.get());
        auto it = bodies.find(collider);
        if (it != bodies.end() && it->second.object.get() != &o) {
          DestroyBody(it);  // a new collider where a removed one was
          it = bodies.end();
        }
        if (it == bodies.end()) {
          CreateBody(*collider);
          bodies[collider].seenInSync = syncs;
          continue;
        }
        BodyRecord& rec = it->second;
        rec.seenInSync = syncs;
        Vector3 p = o.transform.position();
        float r = o.transform.rotation();
        if (!(p.xy() == rec.synced) || r != rec.syncedRotation) {
          rec.body->SetTransform(b2Vec2(p.x, p.y), r * b2_pi / 180.f);
          rec.body->SetAwake(true);
          rec.synced = p.xy();
          rec.syncedRotation = r;
        }
        // A body left at rest may fall asleep, and Box2D then spends nothing on it (a stage of
        // standing demons behind a result panel) until it is moved or given a speed again.
        if (auto* rb = o.GetComponent<Rigidbody2D>()) {
          const b2Vec2 velocity(rb->velocity.x, rb->velocity.y);
          if (velocity != rec.body->GetLinearVelocity() || rb->gravityScale != rec.body->GetGravityScale()) {
            rec.body->SetLinearVelocity(velocity);
            rec.body->SetGravityScale(rb->gravityScale);
            rec.body->SetAwake(true);
          }
        }
      }
    });
    std::vector<std::pair<uint64_t, Collider2D*>> gone;
    for (auto& [collider, rec] : bodies)
      if (rec.seenInSync != syncs) gone.emplace_back(rec.serial, collider);
    std::sort(gone.begin(), gone.end());
    for (auto& [serial, collider] : gone) DestroyBody(bodies.find(collider));
  }

  void WriteBack() {
    for (auto& [collider, rec] : bodies) {
      GameObject* o = rec.object.get();
      if (!o) continue;
      auto* rb = o->GetComponent<Rigidbody2D>();
      if (!rb) continue;
      b2Vec2 p = rec.body->GetPosition();
      Vector3 at = o->transform.position();
      o->transform.SetPosition({p.x, p.y, at.z});
      b2Vec2 v = rec.body->GetLinearVelocity();
      rb->velocity = {v.x, v.y};
      rec.synced = {p.x, p.y};
    }
  }

  static bool InPlay(const Collider2D* c) {
    const GameObject& o = c->gameObject();
    return !o.removed() && o.activeInHierarchy();
  }

  // Each side hears of a contact that both were in play for, even when the other side's own
  // handler has just put it away: what one handler does never decides what the other hears.
  static void Tell(Collider2D* self, Collider2D* other, bool enter) {
    GameObject& o = self->gameObject();
    for (size_t c = 0; c < o.components().size(); ++c) {
      if (!InPlay(self)) return;
      if (!o.components()[c]->IsBehaviour()) continue;
      auto& b = static_cast<Behaviour&>(*o.components()[c]);
      if (!b.enabled() || !b.started()) continue;
      if (enter)
        b.OnTriggerEnter2D(*other);
      else
        b.OnTriggerStay2D(*other);
    }
  }

  static void TellBoth(const Pair& p, bool enter) {
    if (!InPlay(p.first) || !InPlay(p.second)) return;
    Tell(p.first, p.second, enter);
    Tell(p.second, p.first, enter);
  }

  void Report() {
    auto fresh = std::move(begun);
    begun.clear();
    for (const Pair& p : fresh)
      if (touching.count(p)) TellBoth(p, true);
    // A copy, as the callbacks may end contacts; kept between steps so it is not allocated anew.
    reporting.assign(touching.begin(), touching.end());
    for (const Pair& p : reporting) TellBoth(p, false);
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
  impl_->Sync();
  impl_->world.Step(dt, 8, 3);
  impl_->WriteBack();
  impl_->Report();
}

void PhysicsWorld::Forget(GameObject& object) {
  for (auto* collider : object.GetComponents<Collider2D>()) {
    auto it = impl_->bodies.find(collider);
    if (it != impl_->bodies.end()) impl_->DestroyBody(it);
  }
}

size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

}  // namespace engine

// Box2D reads the wall clock several times for every island of every step, for a profile that
// the game never reads; on the arena's busy stage those reads were a fifth of the frame. The
// library calls its timer through the dynamic linker, so these definitions take its place. They
// live here so that every program with physics links them. (Were Box2D linked statically, the
// link would fail on the duplicates rather than go unnoticed.)
b2Timer::b2Timer() {}  // its fields are those of a clock that is never read
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
