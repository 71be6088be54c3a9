#pragma once

#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "game/analytics/tracking_variable.h"

namespace flockguard {

class ICompleteType;
class ILifeTime;
class IReward;

// A designer-made goal on a tracked variable, loaded by name from the quests' resource folder
// ("Quests/" + name). It holds no player state: held quests keep theirs in QuestData.
class Quest final : public engine::Asset {
  FG_REFLECTED(Quest, engine::Asset)

 public:
  Quest();
  ~Quest() override;

  // The file name without its extension: what a held quest stores.
  std::string Name() const;

  std::string headerName;
  std::string description;
  std::unique_ptr<ICompleteType> completionType;
  TrackingVariable attachedVariable;
  std::unique_ptr<IReward> reward;
  std::unique_ptr<ILifeTime> lifeTime;
};

}  // namespace flockguard
