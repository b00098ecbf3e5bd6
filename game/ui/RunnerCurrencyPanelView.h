#pragma once
// The runner's currency bar: money (after a prefix), diamonds and skip-it tickets. It follows
// every currency change from its creation on, also while hidden. The diamond counter shows
// once the player has opened the first arena portal or entered the hub.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CurrencySO.h"
#include "game/foundation/ViewBase.h"

class RunnerCurrencyPanelView : public ViewBase {
 public:
  engine::Handle<engine::ui::Image> softCurrencyDollarImage;
  engine::Handle<engine::ui::Text> softCurrencyDollarText;
  std::string softCurrencyDollarPrefix;
  engine::Handle<engine::SceneObject> softCurrencyDiamondParent;
  engine::Handle<engine::ui::Image> softCurrencyDiamondImage;
  engine::Handle<engine::ui::Text> softCurrencyDiamondText;
  engine::Handle<engine::ui::Image> hardCurrencySkipItImage;
  engine::Handle<engine::ui::Text> hardCurrencySkipItText;

  // Undefined types or sub-types throw std::out_of_range; no counter changes.
  void OnCurrencyChanged(const CurrencySystem::CurrencySO& currencySo, float amount);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetDollarText(float amount);
  engine::Connection currencySubscription_;
};
