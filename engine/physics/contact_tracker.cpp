/*
 * Merges Bullet's contact points into one record per pair of colliders and compares the records
 * with the current step to tell which contacts began, last or ended. ReadManifolds runs after each
 * substep and stamps the pairs it sees; Deliver must then get the same step number, since a pair
 * with another stamp counts as ended. Events are copied out of the pairs before the first callback
 * runs, because a callback may remove colliders and so reach Forget, which edits the same map.
 * Ended pairs go to a spare list that PairFor draws on.
 */
#include "engine/physics/contact_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/transform.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"

namespace engine {

using physics_detail::FromBt;

namespace contact_tracker_detail {
namespace {
// Finds the collider behind one side of a contact point. A body's object stands for all its
// solids, so the child index picks one, which needs `solids` to be in the order of the compound's
// children. An index out of range, such as -1, falls back to the first solid. Null means the
// object has no solid collider to report.
ColliderProxy* ProxyOf(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == ColliderProxy::kColliderObject)
    return static_cast<ColliderProxy*>(object.getUserPointer());
  auto* body = static_cast<BodyProxy*>(object.getUserPointer());
  if (body == nullptr || body->solids.empty()) return nullptr;
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->solids.size()) childIndex = 0;
  return body->solids[static_cast<std::size_t>(childIndex)];
}

// The behaviours of the collider's object, then of its body's object when that is another one;
// read again only when a component joined or left one of them.
const std::vector<Ref<Behaviour>>& ReceiversOf(ColliderProxy& proxy) {
  // The collider must still be registered here: its pointer is followed without a check.
  const GameObject& own = proxy.collider->gameObject();
  const GameObject* bodyObject = nullptr;
  // A body on the collider's own object leaves `bodyObject` null; otherwise its behaviours would
  // be collected, and called, twice.
  if (proxy.body != nullptr && proxy.body->rigidbody != nullptr &&
      &proxy.body->rigidbody->gameObject() != &own)
    bodyObject = &proxy.body->rigidbody->gameObject();
  const ColliderProxy::ReceiversKey key{
      ComponentsStamp::Of(own), bodyObject,
      bodyObject != nullptr ? ComponentsStamp::Of(*bodyObject) : ComponentsStamp{}};
  if (proxy.receiversRead && key == proxy.receiversKey) return proxy.receivers;
  proxy.receivers.clear();
  auto collect = [&proxy](const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(&object.componentAt(i)))
        proxy.receivers.emplace_back(behaviour);
    }
  };
  collect(own);
  if (bodyObject != nullptr) collect(*bodyObject);
  proxy.receiversKey = key;
  proxy.receiversRead = true;
  return proxy.receivers;
}

BehaviourCallback CallbackOf(bool trigger, ContactTracker::Phase phase) {
  using enum BehaviourCallback;
  switch (phase) {
    case ContactTracker::Phase::Enter:
      return trigger ? TriggerEnter : CollisionEnter;
    case ContactTracker::Phase::Stay:
      return trigger ? TriggerStay : CollisionStay;
    case ContactTracker::Phase::Exit:
      break;
  }
  return trigger ? TriggerExit : CollisionExit;
}

bool Listens(const Behaviour* behaviour, BehaviourCallback callback) {
  // Asked right before each call as well as ahead of the walk, since an earlier callback may have
  // disabled or destroyed the behaviour.
  return behaviour != nullptr && behaviour->isActiveAndEnabled() && behaviour->Implements(callback);
}

bool AnyListening(const std::vector<Ref<Behaviour>>& receivers, BehaviourCallback callback) {
  for (const Ref<Behaviour>& ref : receivers) {
    if (Listens(ref.get(), callback)) return true;
  }
  return false;
}

// Whether an event may be heard once it is sent: a behaviour disabled now may be enabled by a
// callback before it, but one whose type does not implement the callback never hears it.
bool AnyImplementing(const std::vector<Ref<Behaviour>>& receivers, BehaviourCallback callback) {
  for (const Ref<Behaviour>& ref : receivers) {
    const Behaviour* behaviour = ref.get();
    if (behaviour != nullptr && behaviour->Implements(callback)) return true;
  }
  return false;
}
}  // namespace
}  // namespace contact_tracker_detail

using contact_tracker_detail::AnyImplementing;
using contact_tracker_detail::AnyListening;
using contact_tracker_detail::CallbackOf;
using contact_tracker_detail::Listens;
using contact_tracker_detail::ProxyOf;
using contact_tracker_detail::ReceiversOf;

void ContactTracker::ReadManifolds(btDispatcher& dispatcher, std::uint64_t step) {
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // The points of a manifold mostly share their pair: look it up once for them.
    const ColliderProxy* lastFirst = nullptr;
    const ColliderProxy* lastSecond = nullptr;
    Pair* last = nullptr;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // Bullet keeps points that are close but not yet touching; only those at distance 0 or less
      // count as contact.
      if (point.getDistance() > 0) continue;
      ColliderProxy* first = ProxyOf(*manifold->getBody0(), point.m_index0);
      ColliderProxy* second = ProxyOf(*manifold->getBody1(), point.m_index1);
      if (first == nullptr || second == nullptr || first == second) continue;
      if (first->collider == nullptr || second->collider == nullptr) continue;
      // The older collider goes first, so a pair has one key whichever way round Bullet holds it.
      // With ids 9 and 4 the key is (4, 9), and the normal is negated below to point towards
      // collider 4, the pair's `a`.
      const bool swapped = second->id < first->id;
      if (swapped) std::swap(first, second);
      if (last == nullptr || first != lastFirst || second != lastSecond) {
        // The pointer stays good while more pairs are added, because map nodes do not move.
        last = &PairFor(Key(first->id, second->id));
        lastFirst = first;
        lastSecond = second;
      }
      Pair& pair = *last;
      if (pair.a == nullptr) {
        pair.a = first;
        pair.b = second;
      }
      // Only the first point of a step clears the old ones. Later substeps of the same step
      // append: two substeps with 4 points each leave 8.
      if (pair.seenStep != step) {
        pair.points.clear();
        pair.seenStep = step;
      }
      pair.trigger = first->trigger || second->trigger;
      // Bullet's normal points from body1 towards body0.
      const Vector3 normal = FromBt(point.m_normalWorldOnB);
      pair.points.push_back(
          ContactPoint{FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                       swapped ? -normal : normal, point.getDistance()});
    }
  }
}

ContactTracker::Pair& ContactTracker::PairFor(const Key& key) {
  // Also serves as the insertion hint below, which spares a second search.
  const auto at = pairs_.lower_bound(key);
  if (at != pairs_.end() && at->first == key) return at->second;
  // Yields at least one spare, so back() below is valid. With 7 pairs and no spares, 7 / 3 + 1 = 3
  // colliders want 9 records, and 2 are made.
  if (spareNodes_.empty()) MakeRoomFor(pairs_.size() / kPairsPerCollider + 1);
  Pairs::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  // A key can be changed only while its node is outside a map. The node still carries its last
  // pair's state, so each field is reset; clearing `points` keeps its capacity.
  node.key() = key;
  Pair& pair = node.mapped();
  pair.a = pair.b = nullptr;
  pair.trigger = pair.entered = false;
  pair.seenStep = 0;
  pair.points.clear();
  return pairs_.insert(at, std::move(node))->second;
}

void ContactTracker::MakeRoomFor(std::size_t colliders) {
  const std::size_t wanted = colliders * kPairsPerCollider;
  const std::size_t held = pairs_.size() + spareNodes_.size();
  // The slack of one collider's worth keeps a single one joining and leaving from freeing and
  // making records each time. Only spares are let go: for 2 colliders wanting 6, with 2 pairs live
  // and 10 spare, 6 spares go and 4 stay.
  if (held > wanted + kPairsPerCollider) {
    spareNodes_.resize(spareNodes_.size() - std::min(spareNodes_.size(), held - wanted));
    return;
  }
  // Nodes come only from a map: made in a scratch one, taken out at once.
  Pairs made;
  for (std::size_t i = held; i < wanted; ++i) {
    Pair& pair = made.try_emplace(Key(0, i)).first->second;
    // Room for a manifold's points; the node keeps it when it is lent on.
    pair.points.reserve(MANIFOLD_CACHE_SIZE);
  }
  while (!made.empty())
    spareNodes_.push_back(made.extract(made.begin()));
}

ContactTracker::Pairs::iterator ContactTracker::Recycle(Pairs::iterator at) {
  // Taken before the extraction, after which `at` no longer leads to its neighbour in the map.
  const auto next = std::next(at);
  spareNodes_.push_back(pairs_.extract(at));
  return next;
}

bool ContactTracker::Heard(const Pair& pair, Phase phase) {
  const BehaviourCallback callback = CallbackOf(pair.trigger, phase);
  return AnyImplementing(ReceiversOf(*pair.a), callback) ||
         AnyImplementing(ReceiversOf(*pair.b), callback);
}

void ContactTracker::Deliver(std::uint64_t step) {
  eventCount_ = 0;
  eventPoints_.clear();
  auto add = [this](Phase phase, const Pair& pair) {
    // Reads both colliders through ReceiversOf, so the proxies of a pair still in the map must
    // have theirs.
    if (!Heard(pair, phase)) return;
    if (eventCount_ == events_.size()) events_.emplace_back();
    Fill(events_[eventCount_++], phase, pair);
  };
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& pair = it->second;
    if (pair.seenStep == step) {
      add(pair.entered ? Phase::Stay : Phase::Enter, pair);
      // Set even when nobody implements the callback: a behaviour added later to a lasting contact
      // gets stay, not enter. A pair seen in steps 5 and 6 but not 7 goes enter, stay, exit.
      pair.entered = true;
      ++it;
    } else {
      // A pair that was recorded but never went through a delivery has had no enter, so it ends
      // without an exit.
      if (pair.entered) add(Phase::Exit, pair);
      it = Recycle(it);
    }
  }
  // Pairs may vanish from the map during this loop. The events do not depend on them, and Forget
  // fills a list of its own.
  for (std::size_t i = 0; i < eventCount_; ++i)
    Send(events_[i]);
}

// Has to run while `proxy.collider` is still set, as SendTo drops events whose side has no
// collider. The pairs leave the map before the first send, so a nested call for either collider
// finds them gone and sends no second exit.
void ContactTracker::Forget(const ColliderProxy& proxy) {
  // Rare, and may happen inside a callback of Deliver: its own events.
  std::vector<Event> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == &proxy || it->second.b == &proxy) {
      if (it->second.entered) Fill(events.emplace_back(), Phase::Exit, it->second);
      it = Recycle(it);
    } else {
      ++it;
    }
  }
  for (const Event& event : events)
    Send(event);
}

void ContactTracker::Fill(Event& event, Phase phase, const Pair& pair) {
  event.phase = phase;
  event.a = pair.a;
  event.b = pair.b;
  event.trigger = pair.trigger;
  // An offset, not an iterator, because the buffer may move as later events add their points.
  event.firstPoint = eventPoints_.size();
  // With no points on exit, a Forget inside a callback adds nothing to the buffer that Deliver's
  // events are still reading.
  event.pointCount = phase == Phase::Exit ? 0 : pair.points.size();
  eventPoints_.insert(eventPoints_.end(), pair.points.begin(),
                      pair.points.begin() + static_cast<std::ptrdiff_t>(event.pointCount));
  // Event slots are reused, so the last user's bodies and velocities must be wiped; a side without
  // a body keeps null and zero.
  event.bodyA = nullptr;
  event.bodyB = nullptr;
  event.velocityA = event.velocityB = Vector3(0, 0, 0);
  if (BodyProxy* body = pair.a->body) {
    event.bodyA = body->rigidbody;
    event.velocityA = FromBt(body->velocityBeforeStep);
  }
  if (BodyProxy* body = pair.b->body) {
    event.bodyB = body->rigidbody;
    event.velocityB = FromBt(body->velocityBeforeStep);
  }
}

void ContactTracker::Send(const Event& event) {
  // The older collider's side hears first.
  SendTo(*event.a, *event.b, event, true);
  SendTo(*event.b, *event.a, event, false);
}

// Tells the behaviours of one side about the other. The event is stored as seen from `a`, so
// `receiverIsA` decides which body is the other one and whether velocity and normals are turned
// round.
void ContactTracker::SendTo(ColliderProxy& receiver, ColliderProxy& other, const Event& event,
                            bool receiverIsA) {
  // Either side may have left during an earlier callback; it has had its exit then.
  if (receiver.collider == nullptr || other.collider == nullptr) return;
  // The list may be read again inside a callback (a component added): walk it by index.
  const std::vector<Ref<Behaviour>>& receivers = ReceiversOf(receiver);
  const BehaviourCallback callback = CallbackOf(event.trigger, event.phase);
  // Skips filling a Collision that nobody enabled right now would hear.
  if (!AnyListening(receivers, callback)) return;
  if (event.trigger) {
    const char* name = event.phase == Phase::Enter  ? "OnTriggerEnter"
                       : event.phase == Phase::Stay ? "OnTriggerStay"
                                                    : "OnTriggerExit";
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Behaviour* behaviour = receivers[i].get();
      if (!Listens(behaviour, callback) || other.collider == nullptr) continue;
      Collider& otherCollider = *other.collider;
      GuardedCall(*behaviour, name, [&] {
        if (event.phase == Phase::Enter)
          behaviour->OnTriggerEnter(otherCollider);
        else if (event.phase == Phase::Stay)
          behaviour->OnTriggerStay(otherCollider);
        else
          behaviour->OnTriggerExit(otherCollider);
      });
    }
    return;
  }
  // Each nested send takes the next slot, so an exit sent from inside a callback does not
  // overwrite the Collision the outer one is still using. Growing a deque at its end leaves
  // references to its elements valid, which the outer call relies on.
  if (sendDepth_ == collisions_.size()) collisions_.emplace_back();
  Collision& collision = collisions_[sendDepth_++];
  collision.collider = other.ref;
  collision.rigidbody = receiverIsA ? event.bodyB : event.bodyA;
  // With `a` at rest and `b` moving at (0, -5, 0), `a` gets (0, -5, 0) and `b` gets (0, 5, 0).
  collision.relativeVelocity =
      receiverIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  const auto first = eventPoints_.begin() + static_cast<std::ptrdiff_t>(event.firstPoint);
  collision.contacts.assign(first, first + static_cast<std::ptrdiff_t>(event.pointCount));
  if (!receiverIsA) {
    for (ContactPoint& point : collision.contacts)
      point.normal = -point.normal;
  }
  const char* name = event.phase == Phase::Enter  ? "OnCollisionEnter"
                     : event.phase == Phase::Stay ? "OnCollisionStay"
                                                  : "OnCollisionExit";
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    Behaviour* behaviour = receivers[i].get();
    if (!Listens(behaviour, callback) || other.collider == nullptr) continue;
    GuardedCall(*behaviour, name, [&] {
      if (event.phase == Phase::Enter)
        behaviour->OnCollisionEnter(collision);
      else if (event.phase == Phase::Stay)
        behaviour->OnCollisionStay(collision);
      else
        behaviour->OnCollisionExit(collision);
    });
  }
  // Gives the slot back for the next send at this depth; its contact storage stays allocated.
  --sendDepth_;
}

}  // namespace engine
