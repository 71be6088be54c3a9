#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/reflect/type_info.h"
#include "game/framework/event_disposal.h"

namespace flockguard {

class Currency;

// Keeps the counts of currencies as tracked variables, under `keyPrefix` + the currency's name
// (or a custom one): all of them at the first frame, and each again whenever it changes while
// the component is enabled.
class CurrencyTracker final : public engine::Behaviour {
  FG_REFLECTED(CurrencyTracker, engine::Behaviour)

 public:
  struct Data {
    FG_RECORD(Data)

   public:
    std::shared_ptr<Currency> currency;
    bool isUseCustomName = false;
    std::string name;
  };

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  std::string keyPrefix;
  std::vector<Data> currencies;

 private:
  void Track(std::size_t index);

  EventDisposal disposal_;
};

}  // namespace flockguard
