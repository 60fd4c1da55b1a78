/*
 * Checks which trigger areas may meet, judged by their collider groups. Area builds a trigger on a
 * kinematic body, and its Contacts component counts the enters that the physics steps deliver
 * during Frames.
 */
#include "EngineFixture.h"
#include "engine/Physics.h"

using namespace enginetest;

namespace {
class Contacts : public engine::Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
};

engine::GameObject& Area(engine::Scene& s, engine::Vector3 at, int16_t group) {
  auto& o = s.CreateObject("Area");
  o.transform.localPosition = at;
  o.AddComponent<engine::Rigidbody2D>().isKinematic = true;
  auto& area = o.AddComponent<engine::Collider2D>();
  area.isTrigger = true;
  area.group = group;
  o.AddComponent<Contacts>();
  return o;
}
}  // namespace

// Two overlapping areas of one negative group do not meet; either meets an area of no group.
TEST_F(EngineTest, AreasOfOneNegativeGroupNeverMeet) {
  engine::GameObject *a = nullptr, *b = nullptr, *c = nullptr;
  Load([&](engine::Scene& s) {
    a = &Area(s, {0, 0, 0}, -1);
    b = &Area(s, {0.5f, 0, 0}, -1);
    // Starts well away from the other two, so the first three frames test a and b alone.
    c = &Area(s, {5, 0, 0}, 0);
  });
  Frames(3);
  EXPECT_EQ(a->GetComponent<Contacts>()->enters, 0);
  EXPECT_EQ(b->GetComponent<Contacts>()->enters, 0);
  c->transform.localPosition = {0.25f, 0, 0};
  Frames(3);
  EXPECT_EQ(a->GetComponent<Contacts>()->enters, 1);
  EXPECT_EQ(b->GetComponent<Contacts>()->enters, 1);
  // One enter from a and one from b; each of those counts its meeting with c as well.
  EXPECT_EQ(c->GetComponent<Contacts>()->enters, 2);
}
