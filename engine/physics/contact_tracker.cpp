#include "engine/physics/contact_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/guarded_call.h"
#include "engine/core/transform.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"

namespace engine {

using physics_detail::FromBt;

namespace {
ColliderProxy* ProxyOf(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == ColliderProxy::kColliderObject)
    return static_cast<ColliderProxy*>(object.getUserPointer());
  auto* body = static_cast<BodyProxy*>(object.getUserPointer());
  if (body == nullptr || body->solids.empty()) return nullptr;
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->solids.size()) childIndex = 0;
  return body->solids[static_cast<std::size_t>(childIndex)];
}

std::vector<Ref<Behaviour>> ReceiversOf(const ColliderProxy& proxy) {
  std::vector<Ref<Behaviour>> receivers;
  auto collect = [&receivers](const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(&object.componentAt(i)))
        receivers.emplace_back(behaviour);
    }
  };
  const GameObject& own = proxy.collider->gameObject();
  collect(own);
  if (proxy.body != nullptr && proxy.body->rigidbody != nullptr &&
      &proxy.body->rigidbody->gameObject() != &own)
    collect(proxy.body->rigidbody->gameObject());
  return receivers;
}
}  // namespace

void ContactTracker::ReadManifolds(btDispatcher& dispatcher, std::uint64_t step) {
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > 0) continue;
      ColliderProxy* first = ProxyOf(*manifold->getBody0(), point.m_index0);
      ColliderProxy* second = ProxyOf(*manifold->getBody1(), point.m_index1);
      if (first == nullptr || second == nullptr || first == second) continue;
      if (first->collider == nullptr || second->collider == nullptr) continue;
      const bool swapped = second->id < first->id;
      if (swapped) std::swap(first, second);
      Pair& pair = pairs_[Key(first->id, second->id)];
      if (pair.a == nullptr) {
        pair.a = first;
        pair.b = second;
      }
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

void ContactTracker::Deliver(std::uint64_t step) {
  std::vector<Event> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& pair = it->second;
    if (pair.seenStep == step) {
      events.push_back(MakeEvent(pair.entered ? Phase::Stay : Phase::Enter, pair));
      pair.entered = true;
      ++it;
    } else {
      if (pair.entered) events.push_back(MakeEvent(Phase::Exit, pair));
      it = pairs_.erase(it);
    }
  }
  for (const Event& event : events)
    Send(event);
}

void ContactTracker::Forget(const ColliderProxy& proxy) {
  std::vector<Event> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == &proxy || it->second.b == &proxy) {
      if (it->second.entered) events.push_back(MakeEvent(Phase::Exit, it->second));
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Event& event : events)
    Send(event);
}

ContactTracker::Event ContactTracker::MakeEvent(Phase phase, const Pair& pair) {
  Event event{phase, pair, {}, {}, {}, {}};
  if (phase == Phase::Exit) event.pair.points.clear();
  if (BodyProxy* body = pair.a->body) {
    event.bodyA = body->rigidbody;
    event.velocityA = FromBt(body->velocityBeforeStep);
  }
  if (BodyProxy* body = pair.b->body) {
    event.bodyB = body->rigidbody;
    event.velocityB = FromBt(body->velocityBeforeStep);
  }
  return event;
}

void ContactTracker::Send(const Event& event) {
  SendTo(*event.pair.a, *event.pair.b, event, true);
  SendTo(*event.pair.b, *event.pair.a, event, false);
}

void ContactTracker::SendTo(ColliderProxy& receiver, ColliderProxy& other, const Event& event,
                            bool receiverIsA) {
  // Either side may have left during an earlier callback; it has had its exit then.
  if (receiver.collider == nullptr || other.collider == nullptr) return;
  const std::vector<Ref<Behaviour>> receivers = ReceiversOf(receiver);
  if (event.pair.trigger) {
    const char* name = event.phase == Phase::Enter  ? "OnTriggerEnter"
                       : event.phase == Phase::Stay ? "OnTriggerStay"
                                                    : "OnTriggerExit";
    for (const Ref<Behaviour>& ref : receivers) {
      Behaviour* behaviour = ref.get();
      if (behaviour == nullptr || !behaviour->isActiveAndEnabled() || other.collider == nullptr)
        continue;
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
  Collision collision;
  collision.collider = other.ref;
  collision.rigidbody = receiverIsA ? event.bodyB : event.bodyA;
  collision.relativeVelocity =
      receiverIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  collision.contacts = event.pair.points;
  if (!receiverIsA) {
    for (ContactPoint& point : collision.contacts)
      point.normal = -point.normal;
  }
  const char* name = event.phase == Phase::Enter  ? "OnCollisionEnter"
                     : event.phase == Phase::Stay ? "OnCollisionStay"
                                                  : "OnCollisionExit";
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* behaviour = ref.get();
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled() || other.collider == nullptr)
      continue;
    GuardedCall(*behaviour, name, [&] {
      if (event.phase == Phase::Enter)
        behaviour->OnCollisionEnter(collision);
      else if (event.phase == Phase::Stay)
        behaviour->OnCollisionStay(collision);
      else
        behaviour->OnCollisionExit(collision);
    });
  }
}

}  // namespace engine
