#pragma once
// Arena boosts: consumables that raise the hero's health, stamina or speed for one battle.
// Free pickups lie on the battlefield; a boost crate pauses the battle and offers its
// consumables for an ad or tickets (its panel always has a close button that goes on with
// the battle, so a player with no ad and no ticket is never stuck); the start offer, from a
// given arena entry on, offers one consumable per item before the battle.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/RemoteConfigBlocks.h"
#include "game/monetisation/RewardedAdButtonBase.h"

struct GamePart;

struct CollectableIconClass {
  std::string sprite;
  ConsumableType type = ConsumableType::HP;
};

struct StartOfferSo {
  int test = 0;
  int offerStartCycleIndex = 2;
  std::vector<CollectableIconClass> collectableIconClasses;
  std::vector<OfferClass> offerList;
  OfferClass infiniteOffer;
};

namespace arena_boosts {
const char* ConsumableName(ConsumableType type);
// "+" and the value in its plain form: 20 -> "+20", 2.5 -> "+2.5".
std::string ValueText(float value);
// The sprite of the first icon entry of the type; empty when none.
std::string IconOf(const std::vector<CollectableIconClass>& icons, ConsumableType type);
// A pickup's or a crate's consumable: health heals (capped), stamina and speed grow.
void Apply(const CollectableClass& c, IArenaHero& hero);
// The offer of an arena entry: none before the start index, then the list, then the endless one.
const OfferClass* OfferFor(const StartOfferSo& so, int enteredArenaCount);
}  // namespace arena_boosts

// A free pickup on the battlefield: the first touch of the hero applies it.
class PickAbleItemController : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  IArenaBattle* arenaController = nullptr;
  ConsumableType type = ConsumableType::HP;
  float value = 10;
  int mapCollectIndex = 0;

  void Inject(engine::di::Injector& in) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Collect();
};

class PickAbleBoostOfferUIManager;

// A crate on the battlefield: the hero's touch pauses the battle and opens the offer panel.
class BoostOfferCrateManager : public engine::Component, public engine::di::Injectable {
 public:
  PickAbleBoostOfferUIManager* pickAbleBoostOfferUIManager = nullptr;
  IArenaBattle* arenaController = nullptr;
  std::vector<CollectableClass> collectableClasses;
  std::vector<CollectableIconClass> collectableIconClasses;
  int mapCollectIndex = 0;

  void Inject(engine::di::Injector& in) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Open();
};

struct BoostItemView {
  engine::Handle<engine::SceneObject> root;
  engine::Handle<engine::ui::Text> nameText, valueText;
  engine::Handle<engine::ui::Image> icon;
};

class PickAbleBoostOfferUIManager : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  IArenaBattle* arenaController = nullptr;
  std::vector<CollectableIconClass> collectableIconClasses;
  std::vector<std::vector<BoostItemView>> groupControllers;  // layout i shows i + 1 items
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::SceneObject> offerPanel;
  engine::Handle<engine::SceneObject> itemGroup;
  engine::Handle<engine::ui::Text> skipItPriceText;
  std::vector<CollectableClass> collectableClasses;
  int openedIndex = -1;

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void SetValues(const std::vector<CollectableClass>& classes, const std::vector<CollectableIconClass>& icons,
                 int mapCollectIndex);
  void OpenOfferPanel(int mapCollectIndex);
  void AcceptOffer() { GiveOfferValues(); }
  void GiveOfferValues();
  void ClosePanel();
  bool IsOpen() const { return offerPanel && offerPanel->activeSelf(); }
};

class StartOfferManager;

class StartOfferItemController : public engine::Component {
 public:
  StartOfferManager* manager = nullptr;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Text> nameText, valueText;
  bool isSkipItButtonActive = false;  // the ad button is in front at first
  engine::Handle<AdIntegration::RewardedAdButtonBase> skipItButton, rewardedButton;
  ConsumableType consumableType = ConsumableType::HP;

  void SetValues(const CollectableClass& c, const std::vector<CollectableIconClass>& icons);
  void TakeOffer();
  // A press of either button: the one in front pays, the one behind comes to the front.
  void SkipItButtonClick();
  void RewardedButtonClick();
  void OnDisable() override;

 private:
  void BringToFront(AdIntegration::RewardedAdButtonBase* front, AdIntegration::RewardedAdButtonBase* back);
  engine::tween::Tween swap_;
};

class StartOfferManager : public engine::Component, public engine::di::Injectable, public IArenaStartOffer {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  IArenaStartScreen* startScreen = nullptr;
  StartOfferSo startOfferSo;
  std::vector<engine::Handle<StartOfferItemController>> startOfferItemControllerList;
  int enteredArenaCount = 0;
  engine::Handle<engine::SceneObject> panel;

  void Inject(engine::di::Injector& in) override;
  void OpenStartOffer() override;
  void GiveStartOffer(ConsumableType type, StartOfferItemController& item);
  void CloseStartOffer();
  bool IsOpen() const { return panel && panel->activeSelf(); }
};

class ArenaStartOfferRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<StartOfferItemController> startOfferItemController;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

class PickableOfferRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<PickAbleBoostOfferUIManager> pickableBoostOfferUIManager;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// The crate panel and the start offer (bound in the container; the start offer as
// IArenaStartOffer), the boost icons, and the battlefield templates "ArenaBoostPickup"
// (fields: type, value, mapCollectIndex) and "ArenaBoostCrate" (fields: consumables
// [[type, value], ...], mapCollectIndex).
struct ArenaBoosts {
  PickAbleBoostOfferUIManager* crateOffer = nullptr;
  StartOfferManager* startOffer = nullptr;
};
ArenaBoosts InstallArenaBoosts(GamePart& scene);
