/*
 * Binds the two tracking switches to their reflected names; auto-save counts only while tracking
 * is enabled.
 */
#include "game/analytics/analytics_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(AnalyticsConfig) {
  type.Field("EnableVariableTracking", &AnalyticsConfig::enableVariableTracking)
      .Field("_isAutoSave", &AnalyticsConfig::isAutoSave_);
}

}  // namespace flockguard
