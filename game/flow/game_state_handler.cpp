/*
 * Keeps the started flag in step with the bus: StartGame sets it, EndGame clears it, and each is
 * then passed on through `Started` or `Ended`. The subscriptions last from Awake to OnDestroy.
 */
#include "game/flow/game_state_handler.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"

namespace flockguard {

FG_DEFINE_TYPE(GameStateHandler) {
  type.Method("SetPause", &GameStateHandler::SetPause);
}

void GameStateHandler::Awake() {
  AddTo(EventManager::Add(GameStatesEM::StartGame,
                          EventCallback<>::Bind(*this, &GameStateHandler::OnStarted)),
        dispose_);
  AddTo(EventManager::Add(GameStatesEM::EndGame,
                          EventCallback<>::Bind(*this, &GameStateHandler::OnEnded)),
        dispose_);
}

void GameStateHandler::OnDestroy() {
  dispose_.Dispose();
}

void GameStateHandler::SetPause(bool) {
  isPaused_ = !isPaused_;
}

void GameStateHandler::OnStarted() {
  // Set before the notification, so a listener that asks IsStarted() sees the new state.
  isStarted_ = true;
  Started.Invoke();
}

void GameStateHandler::OnEnded() {
  isStarted_ = false;
  Ended.Invoke();
}

}  // namespace flockguard
