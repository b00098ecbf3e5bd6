#pragma once
// The bundle pop-up trigger: a table of (item type, play scene, count) whose first entry
// matching the play scene and the new level number fires ShowIAPPopupEvent. The table is
// built on creation; on the first frame each bundle's remote threshold, when above 0,
// replaces that bundle's count.
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/Singleton.h"

struct OfferPopupTriggerConfig {
  IAPItemType iapItemType = IAPItemType::Bundle1;
  PlaySceneType playSceneType = PlaySceneType::Runner;
  int count = 0;
  bool operator==(const OfferPopupTriggerConfig&) const = default;
};

class TarnwickIAPManager : public Singleton<TarnwickIAPManager>, public engine::di::Injectable {
 public:
  engine::di::SignalBus* signalBus = nullptr;
  std::vector<OfferPopupTriggerConfig> offerPopupTriggerConfig = {
      {IAPItemType::Bundle1, PlaySceneType::Hub, 30},   {IAPItemType::Bundle2, PlaySceneType::Hub, 8},
      {IAPItemType::Bundle3, PlaySceneType::Runner, 5}, {IAPItemType::Bundle4, PlaySceneType::Hub, 5},
      {IAPItemType::Bundle5, PlaySceneType::Hub, 12},   {IAPItemType::Bundle6, PlaySceneType::Runner, 10},
      {IAPItemType::Bundle7, PlaySceneType::Hub, 15},
  };

  void SetBundleOfferPopupTriggerByRemoteConfig();
  // (true, its item type) for the first entry of that play scene and count; else (false, Bundle1).
  std::pair<bool, IAPItemType> ShouldShowBundleOffer(PlaySceneType playSceneType, int count) const;
  // Called by the game manager when it passes to the next runner level, with the level number.
  void FirePopupEvent(PlaySceneType playSceneType, int count);

  void Inject(engine::di::Injector& in) override;
  void Start() override;
};
