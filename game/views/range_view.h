#pragma once

#include "game/views/range_view_events.h"
#include "game/views/view_base.h"

namespace flockguard {

// A view of a current value against its limit ("3/10").
class RangeView : public ViewBase {
  FG_REFLECTED(RangeView, ViewBase)

 public:
  void SetValues(int current, int limit);

 protected:
  virtual void SetValuesInternal(int current, int limit) = 0;

 private:
  RangeViewEvents events_;
};

}  // namespace flockguard
