/*
 * Describes clips, their curves and their events to the reflection system by field name, and
 * derives the name and length of a clip that leaves them unset.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <filesystem>

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(ClipCurve) {
  type.Field("path", &ClipCurve::path)
      .Field("property", &ClipCurve::property)
      .Field("curve", &ClipCurve::curve);
}

FG_DEFINE_TYPE(AnimationEvent) {
  type.Field("time", &AnimationEvent::time)
      .Field("function", &AnimationEvent::function)
      .Field("argument", &AnimationEvent::argument);
}

FG_DEFINE_TYPE(AnimationClip) {
  type.Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

std::string AnimationClip::displayName() const {
  if (!name.empty()) return name;
  return std::filesystem::path(path()).stem().string();
}

// With length 0, curves ending at 0.5 and 0.8 and an event at 1.2 give 1.2. Events count so that
// one placed after the last key still falls within the clip. A negative length is treated like 0,
// and a clip with no curves or events lasts 0.
float AnimationClip::duration() const {
  if (length > 0) return length;
  float last = 0;
  for (const ClipCurve& curve : curves)
    last = std::max(last, curve.curve.duration());
  for (const AnimationEvent& event : events)
    last = std::max(last, event.time);
  return last;
}

}  // namespace engine
