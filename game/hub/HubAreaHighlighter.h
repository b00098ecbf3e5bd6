#pragma once
// Small helpers around the hub's areas:
// - HubCurrencyTransferHandler flies up to 10 currency icons, 0.15 s apart, from one point to
//   another (each a jump of 0.25 s ending in the currency collection effect);
// - HubAreaHighlighter bounces an arrow over its area until the player has used it (a change
//   of spoils hides the sell area's, a hero upgrade the hero area's); an arrow stays hidden
//   for good once the arena has been entered twice or more;
// - AreaHighlightHandler points the blacksmith's arrows at a level-end sword waiting there;
// - WaitForActionHubArea is a charging pad: standing on it fills it in 2 s, then the runway pad
//   passes to the runner and a gate's pad jumps the character into the gate's portal; it fires
//   at most once per hub entry (its collider stays off until the next onHubLoaded).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/data/CurrencySO.h"
#include "game/foundation/ArenaType.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubPanelSeams.h"

class HubCharacterController;
namespace UIFeedbackSystem {
class UIFeedbackManager;
}

class HubCurrencyTransferHandler : public engine::Component {
 public:
  engine::Handle<UIFeedbackSystem::UIFeedbackManager> uiFeedbackManager;
  ComponentStatus componentStatus = ComponentStatus::Development;
  int visualFeedBackSpawnUpperLimit = 10;
  float delayTimeBtwFeedBacks = 0.15f;
  float moveTimeOfSingleCurrencyFb = 0.25f;
  // Builds one flying currency sprite (a SpriteRendererFeedback) for the pool.
  engine::ObjectPool::Factory spriteRendererFeedback;
  int iconsInFlight = 0;  // icons on their way now
  int iconsLanded = 0;    // icons that reached their target, counted up

  void TransferCurrency(engine::Transform* from, engine::Transform* to, const CurrencySystem::CurrencySO* currency,
                        int amount, std::function<void()> onOneCurrencyMoved);
  engine::RoutineId StartTransferRoutine(engine::Transform* from, engine::Transform* to,
                                         const CurrencySystem::CurrencySO* currency, int amount,
                                         std::function<void()> onOneCurrencyMoved);

 private:
  engine::Routine TransferCurrencyRoutine(engine::Handle<engine::SceneObject> from, engine::Handle<engine::SceneObject> to,
                                          const CurrencySystem::CurrencySO* currency, int amount,
                                          std::function<void()> onOneCurrencyMoved);
  void FlyOne(engine::Transform& from, engine::Transform& to, const CurrencySystem::CurrencySO* currency,
              const std::function<void()>& onOneCurrencyMoved);
  std::unique_ptr<engine::ObjectPool> pool_;
};

enum class HightLighterType { None = 0, HeroUpgradeArea = 1, SpoilsOfWarSellArea = 2 };

class HubAreaHighlighter : public engine::Component, public engine::di::Injectable {
 public:
  IHubStatUpgrades* hubUpgradeManager = nullptr;  // from the container
  HightLighterType highLighterType = HightLighterType::None;
  engine::Handle<engine::SceneObject> highlighterArrow;
  engine::Handle<engine::SceneObject> targetAnimPos;
  float animDuration = 2;
  engine::tween::Ease highlightEase = engine::tween::Ease::Linear;
  engine::Vec3 arrowStartLocalPos{0};

  void Inject(engine::di::Injector& in) override { in.OptionalField(hubUpgradeManager); }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideSelf() { gameObject().SetActive(false); }
};

class AreaHighlightHandler : public engine::Component, public engine::di::Injectable, public IArenaSwordHighlights {
 public:
  std::vector<engine::Handle<HubInteractionAreaBase>> hubInteractionAreas;
  IArenaSwordState* arenaSwords = nullptr;  // from the container: the blacksmith rows

  void CheckArenaSwordHighlightStatusOnHub() override;
  void HighlightArea(AreaType type);
  void DisableHighlight(AreaType type);
  void AllHighlightsToggle(bool shown);
  void FindAllHubInteractionAreas();

  void Inject(engine::di::Injector& in) override { in.OptionalField(arenaSwords); }
  void OnEnable() override { CheckArenaSwordHighlightStatusOnHub(); }
};

class WaitForActionHubArea : public engine::Component {
 public:
  ComponentStatus componentStatus = ComponentStatus::Development;
  engine::Handle<HubManager> hubManager;
  engine::Handle<HubCharacterController> hubCharacterController;
  float waitTimeForActionDuration = 2;
  bool isPlayerWaitingOnArea = false;
  bool isArenaGateArea = true;
  ArenaType arenaType = ArenaType::Forest;
  std::vector<const BattlefieldConfigSO*> battlefieldConfigs;
  engine::Handle<engine::ui::Image> areaChargingFillImg;
  engine::Handle<engine::SceneObject> hubCharacterJumpTarget;
  engine::Handle<engine::ParticleSystem> portalParticle;
  float emissionRateOnWaiting = 40;
  float simulationSpeedOnWaiting = 2;  // kept for the editor: our particles have no simulation speed
  engine::Handle<ArenaGateBase> arenaGateBase;
  engine::Handle<engine::Collider> interactionCollider;
  float portalDefaultEmissionRate = 0;
  float portalDefaultSimulationSpeed = 1;

  float fill() const { return areaChargingFillImg ? areaChargingFillImg->fillAmount() : fill_; }
  void OnHubLoaded();
  void InteractionColliderToggle(bool enabled);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetFill(float value);
  void ResetFill();
  void ParticleToDefaults();
  void Fire();
  const BattlefieldConfigSO* ChooseBattlefield() const;
  float fill_ = 0;
  engine::Event<>::Id hubLoaded_ = 0;
};
