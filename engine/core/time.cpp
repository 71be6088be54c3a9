/*
 * Answers time queries from the current world's clock and guards the values that may be set.
 * Inside a fixed step, time and deltaTime switch to their fixed counterparts, so the same game
 * code works in both kinds of update.
 */
#include "engine/core/time.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {
Clock& clock() {
  return World::Current().clock();
}
}  // namespace

float Time::deltaTime() {
  return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime;
}
float Time::unscaledDeltaTime() {
  return clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return clock().fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float seconds) {
  // NaN, infinity, zero and negative values are ignored and the old step stays.
  if (std::isfinite(seconds) && seconds > 0) clock().fixedDeltaTime = seconds;
}
float Time::timeScale() {
  return clock().timeScale;
}
void Time::set_timeScale(float scale) {
  // Unlike the setters for the step lengths, this turns a negative or non-finite scale into 0
  // instead of keeping the old one.
  clock().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
  ++clock().timeScaleSets;
}
std::uint64_t Time::timeScaleSetCount() {
  return clock().timeScaleSets;
}
float Time::maximumDeltaTime() {
  return clock().maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float seconds) {
  if (std::isfinite(seconds) && seconds > 0) clock().maximumDeltaTime = seconds;
}
double Time::time() {
  return clock().inFixedStep ? clock().fixedTime : clock().time;
}
double Time::unscaledTime() {
  return clock().unscaledTime;
}
double Time::fixedTime() {
  return clock().fixedTime;
}
double Time::realtimeSinceStartup() {
  return clock().realtime;
}
double Time::timeSinceLevelLoad() {
  // Measured on the frame clock even inside a fixed step.
  return clock().time - clock().levelLoadTime;
}
std::int64_t Time::frameCount() {
  return clock().frameCount;
}
bool Time::inFixedTimeStep() {
  return clock().inFixedStep;
}

}  // namespace engine
