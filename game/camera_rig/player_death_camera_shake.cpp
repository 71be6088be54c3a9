/*
 * Drives the camera's noise gain from one routine, started and stopped by events. Awake
 * subscribes, StartShake launches Shake, and Shake writes the gain frame by frame until the curve
 * ends. shake_ holds the id of the running routine and is emptied on either way out. Disabling
 * ends the shake but keeps the subscriptions, which last until OnDestroy.
 */
#include "game/camera_rig/player_death_camera_shake.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_em.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"

namespace flockguard {

FG_DEFINE_TYPE(PlayerDeathCameraShake) {
  type.Field("_ampliduteByRealTime", &PlayerDeathCameraShake::ampliduteByRealTime)
      .Method("StartShake", &PlayerDeathCameraShake::StartShake);
}

void PlayerDeathCameraShake::Awake() {
  camera_ = GetComponent<engine::VirtualCamera>();
  AddTo(EventManager::Add(GameStatesEM::EndGame, [this] { StopShake(); }), dispose_);
  AddTo(EventManager::Add(CameraEM::StopShake, [this] { StopShake(); }), dispose_);
  AddTo(EventManager::Add(CameraEM::StartShake, [this] { StartShake(); }), dispose_);
}

void PlayerDeathCameraShake::OnDisable() {
  StopShake();
}

void PlayerDeathCameraShake::OnDestroy() {
  dispose_.Dispose();
}

void PlayerDeathCameraShake::SetGain(float gain) {
  if (engine::VirtualCamera* camera = camera_.get()) camera->amplitudeGain = gain;
}

void PlayerDeathCameraShake::StartShake() {
  // Cancels a running shake first, so that two routines never write the gain in turn.
  StopShake();
  // A curve without keys lasts no time: there is nothing to shake.
  if (ampliduteByRealTime.duration() <= 0 || !isActiveAndEnabled()) {
    SetGain(0);
    return;
  }
  shake_ = StartRoutine(Shake());
}

void PlayerDeathCameraShake::StopShake() {
  if (!shake_) return;
  StopRoutine(*shake_);
  shake_.reset();
  SetGain(0);
}

engine::Routine PlayerDeathCameraShake::Shake() {
  const float maxTime = ampliduteByRealTime.duration();
  float t = 0;
  while (t < maxTime) {
    co_await engine::NextFrame{};
    // The curve is read before t advances, so the first sample is at 0. A curve of 0.05 s with
    // frames of 0.02 s is read at 0, 0.02 and 0.04.
    SetGain(ampliduteByRealTime.Evaluate(t));
    t += engine::Time::unscaledDeltaTime();
  }
  SetGain(0);
  // The routine is ending by itself: clearing the id leaves StopShake nothing to cancel.
  shake_.reset();
}

}  // namespace flockguard
