#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"

class btDispatcher;

namespace engine {

struct ColliderProxy;
class Behaviour;

// Turns the contacts Bullet finds into enter, stay and exit callbacks, per pair of colliders.
// Pairs are walked in the order of their colliders' creation, so callbacks come in the same
// order from run to run.
class ContactTracker {
 public:
  // Records the pairs touching (a point at distance ≤ 0) after one substep of `step`.
  void ReadManifolds(btDispatcher& dispatcher, std::uint64_t step);
  // Sends enter and stay for the pairs touched during `step`, exit for the others.
  void Deliver(std::uint64_t step);
  // `proxy` leaves the world: exit for each of its pairs, to both sides, now.
  void Forget(const ColliderProxy& proxy);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    ColliderProxy* a = nullptr;  // the one made first
    ColliderProxy* b = nullptr;
    bool trigger = false;
    bool entered = false;  // enter was sent
    std::uint64_t seenStep = 0;
    std::vector<ContactPoint> points;  // as seen from a
  };
  struct Event {
    Phase phase;
    Pair pair;
    Ref<Rigidbody> bodyA, bodyB;
    Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  static Event MakeEvent(Phase phase, const Pair& pair);
  static void Send(const Event& event);
  static void SendTo(ColliderProxy& receiver, ColliderProxy& other, const Event& event,
                     bool receiverIsA);

  std::map<Key, Pair> pairs_;
};

}  // namespace engine
