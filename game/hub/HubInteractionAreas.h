#pragma once
// The hub's spots that do something when the player lets go of the joystick while the hub
// character stands inside one (HubCharacterController::OnCharacterPointerUp):
// - the blacksmith and hero-upgrade areas open their panel through HubUIManager;
// - the two sell areas turn all spoils of war or all diamonds into coins. What is sold is the
//   held amount rounded half to even, and the coins are paid for exactly that amount, in one
//   commit with what is taken (so a half diamond left over is never paid again and again);
//   the icon flight only shows it;
// - arena gates are areas too: open (portal and pad on) when always open or when the boss of
//   the previous battlefield has fallen, set each time the gate is enabled.
#include <string>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/data/CurrencySO.h"
#include "game/foundation/EnumTable.h"
#include "game/hub/HubUIManager.h"

class HubAreaHighlighter;
class HubCurrencyTransferHandler;
class HubManager;
struct BattlefieldConfigSO;

enum class AreaType { BlackSmithArea = 0, CharacterUpgradeArea = 1, LootSellArea = 2, DiamondSellArea = 3 };
enum class GateState { NotActivated = 0, Activated = 1 };

template <>
struct EnumTable<AreaType> {
  static constexpr std::array<std::string_view, 4> names = {"BlackSmithArea", "CharacterUpgradeArea",
                                                            "LootSellArea", "DiamondSellArea"};
};

class HubInteractionAreaBase : public engine::Component {
 public:
  AreaType areaType = AreaType::BlackSmithArea;
  engine::Handle<HubAreaHighlighter> areaHighlighter;
  ComponentStatus componentStatus = ComponentStatus::Development;
  engine::Handle<engine::Collider> interactionCollider;
  engine::Handle<engine::SceneObject> interactionAreaIndicator;
  bool isAreaCollectsCurrency = true;
  std::string areaUniqueSaveKey;

  virtual void OnInteracted(engine::SceneObject& interactor) = 0;
  void AreaHighlighterToggle(bool shown);

  void Awake() override;
};

class SwordBuyingArea : public HubInteractionAreaBase {
 public:
  engine::Handle<HubUIManager> hubUIManager;
  void OnInteracted(engine::SceneObject& interactor) override;
};

class HubCharUpgradeArea : public HubInteractionAreaBase {
 public:
  engine::Handle<HubUIManager> hubUIManager;
  void OnInteracted(engine::SceneObject& interactor) override;
};

// Both sell areas: sells all of one currency for coins.
class SellingAreaBase : public HubInteractionAreaBase {
 public:
  engine::Handle<HubManager> hubManager;
  engine::Handle<HubCurrencyTransferHandler> hubCurrencyTransferHandler;
  engine::Handle<engine::SceneObject> interactionColliderObj;

  void OnInteracted(engine::SceneObject& interactor) override;
  void Start() override;

 protected:
  virtual const CurrencySystem::CurrencySO* SoldCurrency() const = 0;
  virtual engine::SceneObject* FeedbackTarget() const = 0;
  virtual float ConversionRate() const = 0;
  virtual void ReportSale(int amount) const = 0;
};

class LootSellingArea : public SellingAreaBase {
 public:
  const CurrencySystem::CurrencySO* spoilSo = nullptr;
  engine::Handle<engine::SceneObject> lootFbTargetAnimPoint;

 protected:
  const CurrencySystem::CurrencySO* SoldCurrency() const override { return spoilSo; }
  engine::SceneObject* FeedbackTarget() const override { return lootFbTargetAnimPoint.get(); }
  float ConversionRate() const override;
  void ReportSale(int amount) const override;
};

class DiamondSellingArea : public SellingAreaBase {
 public:
  const CurrencySystem::CurrencySO* diamondSo = nullptr;
  engine::Handle<engine::SceneObject> diamondFbTargetAnimPoint;

 protected:
  const CurrencySystem::CurrencySO* SoldCurrency() const override { return diamondSo; }
  engine::SceneObject* FeedbackTarget() const override { return diamondFbTargetAnimPoint.get(); }
  float ConversionRate() const override;
  void ReportSale(int amount) const override;
};

class ArenaGateBase : public HubInteractionAreaBase {
 public:
  bool alwaysActivated = false;
  GateState currentGateState = GateState::NotActivated;
  const BattlefieldConfigSO* prevArenaBattleFieldSO = nullptr;
  engine::Handle<engine::SceneObject> arenaGatePortal;
  engine::Handle<engine::SceneObject> arenaChainLockObj;
  engine::Handle<engine::ui::Text> gateAreaText;
  std::string gateAreaStr;
  std::string gateAreaLockedStr;
  float fillAmountOnOneCurrency = 0;

  virtual void SetGateState(GateState state);
  void LoadAreaGateStatus();
  bool IsPreviousBossDefeated() const;
  void UnlockChainAnim();
  void SetPrevBossDefeatedForTest();
  // The boss-dead flag of the previous battlefield: its title followed by "arenaBossIsDead".
  std::string BossDeadKey() const;

  void OnEnable() override;
};

class DesertArenaGate : public ArenaGateBase {
 public:
  void OnInteracted(engine::SceneObject& interactor) override;
  void SetGateState(GateState state) override { ArenaGateBase::SetGateState(state); }
};

class ForestArenaGate : public ArenaGateBase {
 public:
  void OnInteracted(engine::SceneObject&) override {}
  void SetGateState(GateState state) override { ArenaGateBase::SetGateState(state); }
};

class VolcanoArenaGate : public ArenaGateBase {
 public:
  void OnInteracted(engine::SceneObject&) override {}
  void SetGateState(GateState state) override { ArenaGateBase::SetGateState(state); }
};
