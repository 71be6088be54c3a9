#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "tests/support/engine/log_capture.h"

namespace engine::test {

// Every callback a Recorder receives, as "name.Callback", in order.
using CallLog = std::vector<std::string>;

// A fresh world per test, stepped at 60 frames a second; Recorders write to `calls`.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  static constexpr double kFrame = 1.0 / 60.0;

  void Step(int frames = 1, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i)
      world.Step(seconds);
  }

  // The log from `from` on, to look at one step of a test.
  CallLog CallsSince(std::size_t from) const {
    return CallLog(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end());
  }

  World world;
  LogCapture log;
  CallLog calls;
};

// A behaviour that writes its callbacks to a shared log. Hooks let a test act inside a callback.
class Recorder : public Behaviour {
  FG_REFLECTED(Recorder, Behaviour)

 public:
  static inline CallLog* sink = nullptr;
  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy, onEnable, onDisable;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", {}); }
  void FixedUpdate() override { Note("FixedUpdate", {}); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* callback, const std::function<void(Recorder&)>& hook) {
    if (sink) sink->push_back(name() + "." + callback);
    if (hook) hook(*this);
  }
};

}  // namespace engine::test
