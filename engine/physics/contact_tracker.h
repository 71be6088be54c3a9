#pragma once

#include <cstdint>
#include <deque>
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
// order from run to run. A steady state allocates nothing: pairs that end lend their storage to
// the pairs that begin, events and collisions are kept from step to step, and a pair whose
// objects have no behaviour implementing the callback gets no event at all.
class ContactTracker {
 public:
  // Records the pairs touching (a point at distance ≤ 0) after one substep of `step`.
  void ReadManifolds(btDispatcher& dispatcher, std::uint64_t step);
  // Sends enter and stay for the pairs touched during `step`, exit for the others.
  void Deliver(std::uint64_t step);
  // `proxy` leaves the world: exit for each of its pairs, to both sides, now.
  void Forget(const ColliderProxy& proxy);
  // Keeps records for the pairs `colliders` colliders make at a time: made as colliders join, not
  // when a crowd first presses together in the middle of a level; let go as they leave.
  void MakeRoomFor(std::size_t colliders);

  enum class Phase { Enter, Stay, Exit };

 private:
  struct Pair {
    ColliderProxy* a = nullptr;  // the one made first
    ColliderProxy* b = nullptr;
    bool trigger = false;
    bool entered = false;  // enter was sent
    std::uint64_t seenStep = 0;
    std::vector<ContactPoint> points;  // as seen from a
  };
  // What a callback needs of a pair, kept apart from the pair: callbacks may end pairs.
  struct Event {
    Phase phase = Phase::Enter;
    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    bool trigger = false;
    std::size_t firstPoint = 0;  // in eventPoints_
    std::size_t pointCount = 0;
    Ref<Rigidbody> bodyA, bodyB;
    Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  using Pairs = std::map<Key, Pair>;

  // Pairs a collider is expected to be in at a time: its ground and a few neighbours.
  static constexpr int kPairsPerCollider = 3;

  Pair& PairFor(const Key& key);
  // Erases the pair at `at` and keeps its node for a pair to come; returns the next.
  Pairs::iterator Recycle(Pairs::iterator at);
  static bool Heard(const Pair& pair, Phase phase);
  void Fill(Event& event, Phase phase, const Pair& pair);
  void Send(const Event& event);
  void SendTo(ColliderProxy& receiver, ColliderProxy& other, const Event& event, bool receiverIsA);

  Pairs pairs_;
  std::vector<Pairs::node_type> spareNodes_;
  std::vector<Event> events_;  // of Deliver, the first `eventCount_` in use
  std::size_t eventCount_ = 0;
  // The points of the events, one run per event: one buffer that stops growing, not one each.
  std::vector<ContactPoint> eventPoints_;
  // One per callback depth: a callback that removes a collider sends exits from inside.
  std::deque<Collision> collisions_;
  std::size_t sendDepth_ = 0;
};

}  // namespace engine
