#pragma once

#include "game/framework/object_config.h"

namespace flockguard {

// Whether tracked variables are kept at all, and whether every change is written at once.
class AnalyticsConfig final : public ObjectConfig<AnalyticsConfig> {
  FG_REFLECTED(AnalyticsConfig, ObjectConfig<AnalyticsConfig>)

 public:
  bool enableVariableTracking = true;

  bool IsAutoSave() const { return enableVariableTracking && isAutoSave_; }

 private:
  bool isAutoSave_ = true;
};

}  // namespace flockguard
