#pragma once
// The hub and arena currency bar: coins, spoils of war, diamonds and skip-it tickets. It
// follows every currency change from its creation on; a coin or ticket change also has the
// hub upgrade buttons and the blacksmith refresh what the player can afford. The hub driver
// lays it out for the hub (all four counters and the side buttons) or the arena (no coins,
// no side buttons).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CurrencySO.h"
#include "game/foundation/ViewBase.h"

class HubManager;
class HubUpgradeManager;
class ArenaSwordProgressionManager;
namespace CurrencySystem {
class CurrencyManager;
}

class HubCurrencyPanelView : public ViewBase, public engine::di::Injectable {
 public:
  // From the dependency-injection container.
  HubManager* hubManager = nullptr;
  HubUpgradeManager* hubUpgradeManager = nullptr;
  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;

  engine::Handle<engine::SceneObject> softCurrencyCoinObject;
  engine::Handle<engine::ui::Image> softCurrencyCoinImage;
  engine::Handle<engine::ui::Text> softCurrencyCoinText;
  engine::Handle<engine::SceneObject> softCurrencySpoilsOfWarObject;
  engine::Handle<engine::ui::Image> softCurrencySpoilsOfWarImage;
  engine::Handle<engine::ui::Text> softCurrencySpoilsOfWarText;
  engine::Handle<engine::SceneObject> softCurrencyDiamondObject;
  engine::Handle<engine::ui::Image> softCurrencyDiamondImage;
  engine::Handle<engine::ui::Text> softCurrencyDiamondText;
  engine::Handle<engine::SceneObject> hardCurrencySkipItObject;
  engine::Handle<engine::ui::Image> hardCurrencySkipItImage;
  engine::Handle<engine::ui::Text> hardCurrencySkipItText;
  engine::Handle<engine::SceneObject> hubSideButtons;
  // The hub's RUN button: back to the runner from the hub, never from a battle.
  engine::Handle<engine::SceneObject> hubRunwayButton;

  // Taken from the hub driver on creation.
  CurrencySystem::CurrencyManager* currencyManager = nullptr;

  void SetUIElementsActivesForArena();
  void SetUIElementsActiveForHub();
  // Undefined types or sub-types throw std::out_of_range; no counter changes.
  void OnCurrencyChanged(const CurrencySystem::CurrencySO& currencySo, float amount);

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshHubPurchases();
  engine::Connection currencySubscription_;
};
