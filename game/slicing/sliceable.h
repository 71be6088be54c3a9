#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace flockguard {

// Marks an object the blade can cut in two, and how its pieces are made.
class Sliceable final : public engine::Behaviour {
  FG_REFLECTED(Sliceable, engine::Behaviour)

 public:
  bool IsSolid() const { return _isSolid; }
  void set_IsSolid(bool solid) { _isSolid = solid; }
  bool ReverseWireTriangles() const { return _reverseWindTriangles; }
  void set_ReverseWireTriangles(bool reverse) { _reverseWindTriangles = reverse; }
  bool UseGravity() const { return _useGravity; }
  void set_UseGravity(bool useGravity) { _useGravity = useGravity; }
  bool ShareVertices() const { return _shareVertices; }
  void set_ShareVertices(bool share) { _shareVertices = share; }
  bool SmoothVertices() const { return _smoothVertices; }
  void set_SmoothVertices(bool smooth) { _smoothVertices = smooth; }

  // Raised at the start of every cut of this object.
  engine::CallbackList onSlice;

 private:
  bool _isSolid = true;
  bool _reverseWindTriangles = false;
  bool _useGravity = false;
  bool _shareVertices = false;
  bool _smoothVertices = false;
};

}  // namespace flockguard
