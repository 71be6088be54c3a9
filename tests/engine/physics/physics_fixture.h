#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

enum class Motion { Static, Kinematic, Dynamic };

// A world with physics; objects are made in code and stepped like WorldTest's.
class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest();
  ~PhysicsTest() override;

  GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                  Motion motion = Motion::Static, bool trigger = false);
  GameObject& Ball(const std::string& name, const Vector3& position, float radius,
                   Motion motion = Motion::Dynamic, bool trigger = false);
  // A static box whose top face is at y = 0.
  GameObject& Ground(float halfSize = 20);
  static Rigidbody* AddBody(GameObject& object, Motion motion);

  PhysicsWorld physics{world};
  std::vector<std::string> events;  // what ContactLogs received
};

// Writes its trigger and collision callbacks to `events` as "owner.Callback(other)".
class ContactLog : public Behaviour {
  FG_REFLECTED(ContactLog, Behaviour)

 public:
  static inline std::vector<std::string>* sink = nullptr;
  std::vector<Collision> collisions;  // every OnCollisionEnter received
  std::function<void(ContactLog&, Collider&)> onTriggerEnter;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override { Note("OnTriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override { Note("OnCollisionStay", collision); }
  void OnCollisionExit(const Collision& collision) override { Note("OnCollisionExit", collision); }

 private:
  void Note(const char* callback, const Collider& other);
  void Note(const char* callback, const Collision& collision);
};

// Number of entries of `events` equal to `entry`.
int CountOf(const std::vector<std::string>& events, const std::string& entry);

}  // namespace engine::test
