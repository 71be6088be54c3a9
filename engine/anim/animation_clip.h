#pragma once

#include <string>
#include <vector>

#include "engine/reflect/argument.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/codecs.h"
#include "engine/tween/animation_curve.h"

namespace engine {

// One animated float: a channel of a property of the clip's object or of a descendant.
struct ClipCurve {
  FG_RECORD(ClipCurve)
  // "" for the animated object itself, else a child path like "Body/Head".
  std::string path;
  // A property of AnimationBindings, with a channel for multi-channel ones: "localPosition.y".
  // A property without a channel takes the first channel.
  std::string property;
  AnimationCurve curve;
};

// A call made when playback passes `time`: the method registered as `function` on the behaviours
// of the animated object, with the optional argument.
struct AnimationEvent {
  FG_RECORD(AnimationEvent)
  float time = 0;
  std::string function;
  Argument argument;
};

// Keyframed curves and events over time. Loaded from JSON:
//
//   {"$type": "AnimationClip", "name": "Hop", "length": 1, "loop": true, "frameRate": 30,
//    "curves": [{"path": "", "property": "localPosition.y",
//                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}}],
//    "events": [{"time": 0.5, "function": "Land", "argument": 2}]}
//
// `length` 0 means the time of the last key or event. `frameRate` turns frames into times.
class AnimationClip : public Asset {
  FG_REFLECTED(AnimationClip, Asset)

 public:
  std::string name;  // "" takes the file name without extension
  float length = 0;
  bool loop = false;
  float frameRate = 60;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;

  // The name given, else the file's stem.
  std::string displayName() const;
  // `length`, or the last key or event when 0.
  float duration() const;
  float FrameTime(int frame) const {
    return frameRate > 0 ? static_cast<float>(frame) / frameRate : 0;
  }
};

}  // namespace engine
