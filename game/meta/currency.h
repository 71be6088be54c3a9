#pragma once

#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "game/meta/currency_change_event.h"

namespace engine {
class Sprite;
}

namespace flockguard {

// A designer-made currency, one asset shared by everything that names it. Its count lives only
// in the save system, under "Currency." + the asset's name: every read is a store read, every
// change is written at once. A count below 0 is stored as 0.
class Currency : public engine::Asset {
  FG_REFLECTED(Currency, engine::Asset)

 public:
  virtual int Count() const;
  virtual void SetCount(int value);

  // The asset's file name without its extension ("Coins" for "currencies/Coins.json").
  std::string Name() const;
  // Hears every change of the count, with the change's sign.
  CurrencyChangeEvent& CountChanged() { return countChanged_; }

  // The count before anything was stored.
  int startCount = 0;
  std::shared_ptr<engine::Sprite> shopIcon;

 protected:
  std::string PrefsKey() const;
  void InvokeCountChangeEvent(int different);

 private:
  // A stored value that is no count is reported once per loaded asset, not at every read.
  void ReportUnreadable(const std::string& key) const;

  CurrencyChangeEvent countChanged_;
  mutable bool reportedUnreadable_ = false;
};

}  // namespace flockguard
