#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/meta/currency_reward.h"
#include "game/session/level_time.h"

namespace flockguard {

class AbilitiesController;
class AbilityInfo;
class CameraController;
class InGameEarnedCurrency;
class SessionLevel;
class SessionUI;
class SessionUnits;

// The hub of a level scene: starts the level, keeps its outcome (lost when no player unit is
// left, won when the first one reaches the finish) and lets the level's parts find each other.
class Session final : public engine::Behaviour {
  FG_REFLECTED(Session, engine::Behaviour)

 public:
  static Session* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The level is won: the win popup opens timeToOpenWinPopup seconds of game time later, and
  // the win is recorded as it opens. Only the first call counts.
  void Win();
  // Opens the win popup now, unless a popup holds the game time; the first call records the
  // win, and later ones show the same win again.
  void OpenWinPopup();
  void SpawnLevelSample();
  // Collects the level's highlightable objects anew.
  void GameSetup();
  // Set the scale play runs at; a popup holding the time keeps it standing until it closes.
  void TimeStop();
  void TimeResume();
  void TimeHalf();

  CameraController* GetCameraController() const { return cameraController.get(); }
  SessionUI* UI() const { return ui.get(); }
  SessionUnits* Units() const { return units.get(); }
  SessionLevel* Level() const { return sessionLevel.get(); }
  AbilitiesController* Abilities() const { return abilities.get(); }
  // The popups over play hold it; the loss and the win popup wait until nothing does.
  LevelTime& GameTime() { return time_; }

  engine::Ref<CameraController> cameraController;
  engine::Ref<SessionLevel> sessionLevel;
  engine::Ref<SessionUnits> units;
  engine::Ref<SessionUI> ui;
  engine::Ref<AbilitiesController> abilities;
  // Counts what the level paid during play; the win popup shows it with the win's own reward.
  engine::Ref<InGameEarnedCurrency> earned;
  float timeToOpenWinPopup = 3;
  // Delay between the last player unit's death and the lose popup, in game time: the deaths play
  // out before the popup covers them.
  float timeToOpenLosePopup = 1.5f;
  // Shares of the walkers saved that earn a second and a third star.
  float twoStarsShare = 0.5f;
  float threeStarsShare = 0.9f;

  // The stars of the win shown, 0 before.
  int Stars() const { return stars_; }

 private:
  void StartSession();
  void LoseCheck();
  void HighlightLevelObjects(const AbilitiesController& controller,
                             const AbilityInfo& selected) const;
  // The win's record, in one store write: the stars, its reward, the win counted, the level
  // passed; then the level's end reported and "EndGame" raised.
  void RecordWin();
  // Takes the reward WinRewardsConfig names for `level`; what it gave, or nothing.
  static CurrencyReward PayWinReward(const std::string& level);
  void OpenLosePopup();
  // Opens what came while game time was held, now that it runs again.
  void OpenWaitingResults();

  bool loseOpening_ = false;  // the level is lost: its popup is on the way
  bool won_ = false;
  bool winRecorded_ = false;
  CurrencyReward winReward_;  // what the win popup shows

  LevelTime time_;
  bool lossWaiting_ = false;
  bool winWaiting_ = false;
  int stars_ = 0;
  static inline engine::Ref<Session> instance_;
};

}  // namespace flockguard
