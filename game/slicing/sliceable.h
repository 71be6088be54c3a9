#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace flockguard {

// Marks an object the blade can cut in two, and how its pieces are made.
class Sliceable final : public engine::Behaviour {
  FG_REFLECTED(Sliceable, engine::Behaviour)

 public:
  bool IsSolid() const { return isSolid_; }
  void set_IsSolid(bool solid) { isSolid_ = solid; }
  bool ReverseWireTriangles() const { return reverseWindTriangles_; }
  void set_ReverseWireTriangles(bool reverse) { reverseWindTriangles_ = reverse; }
  bool UseGravity() const { return useGravity_; }
  void set_UseGravity(bool useGravity) { useGravity_ = useGravity; }
  bool ShareVertices() const { return shareVertices_; }
  void set_ShareVertices(bool share) { shareVertices_ = share; }
  bool SmoothVertices() const { return smoothVertices_; }
  void set_SmoothVertices(bool smooth) { smoothVertices_ = smooth; }

  // Raised at the start of every cut of this object.
  engine::CallbackList onSlice;

 private:
  bool isSolid_ = true;
  bool reverseWindTriangles_ = false;
  bool useGravity_ = false;
  bool shareVertices_ = false;
  bool smoothVertices_ = false;
};

}  // namespace flockguard
