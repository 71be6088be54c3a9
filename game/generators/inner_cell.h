#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace flockguard {

class PlaneTransformsGridGenerator;

// One anchor of a generated grid: where it stands, whether it is blocked, what it holds.
class InnerCell {
 public:
  void PutObjectInside(engine::GameObject& object, bool makeChild);
  void RemoveInnerObj() { innerObj.reset(); }
  void SetIsBlocked(bool blocked) { isBlocked = blocked; }
  bool GetIsBlocked() const { return isBlocked; }
  bool GetIsEmpty() const { return !innerObj; }

  PlaneTransformsGridGenerator* Generator = nullptr;
  std::string name = "Unknown Cell";
  int row = 0;
  int col = 0;
  int floorNum = 0;
  engine::Ref<engine::GameObject> cellObj;
  engine::Ref<engine::Transform> parentTrans;
  bool isCollidedWithSomething = false;
  bool isBlocked = false;
  engine::Ref<engine::GameObject> innerObj;
};

}  // namespace flockguard
