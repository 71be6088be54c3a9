/*
 * Makes the objects that physics tests are built from and records the contacts they receive. Box
 * and Ball place an object, give it a collider and pass it to AddBody, which decides whether it
 * gets a rigidbody. ContactLog components write to one static sink, which the fixture points at
 * its own event list for as long as it lives.
 */
#include "physics_fixture.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"

namespace engine::test {

FG_DEFINE_TYPE(ContactLog) {}

PhysicsTest::PhysicsTest() {
  ContactLog::sink = &events;
}

PhysicsTest::~PhysicsTest() {
  // The event list is destroyed before the physics world and the base fixture, so a callback
  // during their teardown must find a null sink.
  ContactLog::sink = nullptr;
}

Rigidbody* PhysicsTest::AddBody(GameObject& object, Motion motion) {
  // A static object is a collider with no rigidbody, so callers get null here.
  if (motion == Motion::Static) return nullptr;
  auto& body = object.AddComponent<Rigidbody>();
  body.set_isKinematic(motion == Motion::Kinematic);
  return &body;
}

GameObject& PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size,
                             Motion motion, bool trigger) {
  GameObject& object = world.CreateGameObject(name);
  object.transform().set_position(position);
  auto& box = object.AddComponent<BoxCollider>();
  box.set_size(size);
  box.set_isTrigger(trigger);
  AddBody(object, motion);
  return object;
}

GameObject& PhysicsTest::Ball(const std::string& name, const Vector3& position, float radius,
                              Motion motion, bool trigger) {
  GameObject& object = world.CreateGameObject(name);
  object.transform().set_position(position);
  auto& sphere = object.AddComponent<SphereCollider>();
  sphere.set_radius(radius);
  sphere.set_isTrigger(trigger);
  AddBody(object, motion);
  return object;
}

GameObject& PhysicsTest::Ground(float halfSize) {
  // The box is 1 high and centred at -0.5, which puts its top at 0; a half size of 20 gives a 40
  // by 40 floor.
  return Box("Ground", Vector3(0, -0.5f, 0), Vector3(halfSize * 2, 1, halfSize * 2));
}

void ContactLog::OnTriggerEnter(Collider& other) {
  Note("OnTriggerEnter", other);
  // The hook runs after the entry is written, so it already finds this contact in the log.
  if (onTriggerEnter) onTriggerEnter(*this, other);
}

void ContactLog::OnCollisionEnter(const Collision& collision) {
  collisions.push_back(collision);
  Note("OnCollisionEnter", collision);
}

void ContactLog::Note(const char* callback, const Collider& other) {
  if (sink) sink->push_back(name() + "." + callback + "(" + other.name() + ")");
}

void ContactLog::Note(const char* callback, const Collision& collision) {
  // The other collider can be null here; the entry then reads "?" in place of its name.
  const Collider* other = collision.collider.get();
  if (sink) sink->push_back(name() + "." + callback + "(" + (other ? other->name() : "?") + ")");
}

// Entries must match as a whole, including both object names.
int CountOf(const std::vector<std::string>& events, const std::string& entry) {
  return static_cast<int>(std::count(events.begin(), events.end(), entry));
}

}  // namespace engine::test
