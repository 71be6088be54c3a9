#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/levels/level_data_base.h"
#include "game/levels/level_generator_base.h"

namespace flockguard {

// Raised when a generator is given a level of a kind it does not build.
inline constexpr const char* kOtherLevelKindMessage = "этот уровень имеет другой тип";

// A generator of one level kind T. It swaps the level's additions: those of the level built
// before are cleared, then the new level's are applied, in their order.
template <typename T>
class LevelGenerator : public LevelGeneratorBase {
 public:
  void Generate(const std::shared_ptr<LevelDataBase>& data) override {
    auto level = std::dynamic_pointer_cast<T>(data);
    if (level == nullptr) throw std::invalid_argument(kOtherLevelKindMessage);
    OnGenerated(*level);
    for (const AdditionData& addition : datas_) {
      if (addition.extensionData) addition.extensionData->Clear();
    }
    datas_ = level->additionsData;
    for (const AdditionData& addition : datas_) {
      if (addition.extensionData) addition.extensionData->Apply();
    }
  }
  void CleanUp() override { OnCleanUp(); }

 protected:
  virtual void OnGenerated(const T& level) = 0;
  virtual void OnCleanUp() = 0;

 private:
  std::vector<AdditionData> datas_;
};

}  // namespace flockguard
