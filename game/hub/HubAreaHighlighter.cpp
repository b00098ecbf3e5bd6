/*
 * Flies currency icons between two points, bobs arrows over hub areas and charges the pads that
 * lead out of the hub. A transfer is a routine that launches pooled icons at intervals, and the
 * landing callback of an icon does the effects and the counting. Arrows follow events and the
 * sword state. A pad is driven by trigger callbacks, which set a waiting flag, and by Update,
 * which turns that flag into fill and finally into one action. Callbacks that can outlive their
 * object hold a handle and test it before use.
 */
#include "game/hub/HubAreaHighlighter.h"

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/CurrencyTypes.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubManager.h"
#include "game/ui/SpriteRendererFeedback.h"
#include "game/ui/UIFeedbackManager.h"

// ---- currency flight ----

void HubCurrencyTransferHandler::TransferCurrency(engine::Transform* from, engine::Transform* to,
                                                  const CurrencySystem::CurrencySO* currency, int amount,
                                                  std::function<void()> onOneCurrencyMoved) {
  StartTransferRoutine(from, to, currency, amount, std::move(onOneCurrencyMoved));
}

// Gives 0 and starts nothing when either end is null. The ends travel on as handles to their
// objects, because the routine sleeps between icons and a raw Transform pointer could dangle by
// the time it wakes.
engine::RoutineId HubCurrencyTransferHandler::StartTransferRoutine(engine::Transform* from, engine::Transform* to,
                                                                   const CurrencySystem::CurrencySO* currency,
                                                                   int amount,
                                                                   std::function<void()> onOneCurrencyMoved) {
  if (!from || !to) return 0;
  return StartRoutine(TransferCurrencyRoutine(&from->gameObject(), &to->gameObject(), currency, amount,
                                              std::move(onOneCurrencyMoved)));
}

engine::Routine HubCurrencyTransferHandler::TransferCurrencyRoutine(engine::Handle<engine::SceneObject> from,
                                                                    engine::Handle<engine::SceneObject> to,
                                                                    const CurrencySystem::CurrencySO* currency,
                                                                    int amount,
                                                                    std::function<void()> onOneCurrencyMoved) {
  // Icons stand for the transfer, not for single units: an amount of 37 flies 10 icons, 3 flies 3,
  // and zero or less flies none. With the default times the tenth icon leaves at about 1.35 s and
  // lands at about 1.6 s, while the routine ends at about 1.5 s. The end of the routine therefore
  // doesn't mean that the last icon has landed; iconsInFlight tells that.
  const int n = std::min(amount, visualFeedBackSpawnUpperLimit);
  for (int i = 0; i < n; ++i) {
    if (!from || !to) co_return;
    FlyOne(from->transform(), to->transform(), currency, onOneCurrencyMoved);
    co_await engine::WaitForSeconds{delayTimeBtwFeedBacks};
  }
}

void HubCurrencyTransferHandler::FlyOne(engine::Transform& from, engine::Transform& to,
                                        const CurrencySystem::CurrencySO* currency,
                                        const std::function<void()>& onOneCurrencyMoved) {
  // Without a factory no icon flies and onOneCurrencyMoved isn't called either, so a caller can't
  // rely on the callback to complete its own bookkeeping.
  if (!spriteRendererFeedback) return;
  // The pool is made on the first flight, so the factory has to be set by then.
  if (!pool_) pool_ = std::make_unique<engine::ObjectPool>(world(), spriteRendererFeedback);
  engine::SceneObject* icon = pool_->Get(from.position(), engine::Identity(), nullptr);
  if (auto* fb = icon->GetComponent<SpriteRendererFeedback>(); fb && currency) fb->SetSprite(currency->Icon);
  // As a child of the target that jumps to local zero, the icon still lands on the target if that
  // moves during the flight.
  icon->transform().SetParent(&to, true);
  // Scale and rotation are set anew for each flight, since a reused icon still has what its last
  // trip and parent left on it.
  icon->transform().SetLocalScale(engine::Vec3(1));
  icon->transform().SetLocalRotation(engine::Identity());
  ++iconsInFlight;
  engine::Handle<HubCurrencyTransferHandler> self(this);
  engine::Handle<engine::SceneObject> iconHandle(icon);
  engine::Handle<engine::SceneObject> target(&to.gameObject());
  engine::tween::DOLocalJump(icon->transform(), engine::Vec3(0), 2, 1, moveTimeOfSingleCurrencyFb)
      .OnComplete([self, iconHandle, target, onOneCurrencyMoved] {
        if (!self) return;
        // Both counters change before the effects and the caller's callback, so code run from that
        // callback already sees this icon as landed.
        --self->iconsInFlight;
        ++self->iconsLanded;
        if (self->uiFeedbackManager && target)
          self->uiFeedbackManager->SpawnItem(target->transform().position(), UIFeedbackSystem::ItemType::Currency);
        // The icon hangs under the target and may have been destroyed with it, hence the handle
        // test before it goes back to the pool.
        if (iconHandle && self->pool_) self->pool_->Release(iconHandle.get());
        if (onOneCurrencyMoved) onOneCurrencyMoved();
        if (HapticManager* haptics = HapticManager::I()) haptics->Haptic("Haptic1");
        if (SFXManager* sfx = SFXManager::I()) sfx->PlaySound(SoundType::OnCurrencyTransferred, self->GetInstanceID());
      });
}

// ---- highlighters ----

void HubAreaHighlighter::Awake() {
  // Taken before any tween has moved the arrow; OnEnable relies on it as the fixed upper end of
  // the bounce.
  if (highlighterArrow) arrowStartLocalPos = highlighterArrow->transform().localPosition();
  engine::Handle<HubAreaHighlighter> self(this);
  // The amount is ignored: a gain of spoils hides the arrow just as a sale does. Type None
  // subscribes to nothing here.
  if (highLighterType == HightLighterType::SpoilsOfWarSellArea)
    Listen(CurrencySystem::EventManager::OnCurrencyChanged(), [self](const CurrencySystem::CurrencySO& so, float) {
      if (self && so.SoftCurrencyType == CurrencySystem::SoftCurrencyType::SpoilsOfWar) self->HideSelf();
    });
  if (highLighterType == HightLighterType::HeroUpgradeArea && hubUpgradeManager)
    Listen(hubUpgradeManager->OnHubUpgrade(), [self] {
      if (self) self->HideSelf();
    });
}

void HubAreaHighlighter::Start() {
  StatisticsManager* stats = StatisticsManager::I();
  // Only the arrow object is switched off here, whereas HideSelf switches off the highlighter's
  // own object. A count of 1 still shows the arrow, 2 doesn't.
  if (stats && stats->enteredArenaCount > 1 && highlighterArrow) highlighterArrow->SetActive(false);
}

void HubAreaHighlighter::OnEnable() {
  if (!highlighterArrow) return;
  engine::Transform& arrow = highlighterArrow->transform();
  // A killed tween leaves the arrow wherever it was, so it goes back to its start first. Otherwise
  // the next bounce would run from that halfway point and cover less distance.
  arrow.SetLocalPosition(arrowStartLocalPos);
  const engine::Vec3 end = targetAnimPos ? targetAnimPos->transform().localPosition() : arrowStartLocalPos;
  engine::tween::DOLocalMove(arrow, end, animDuration).SetEase(highlightEase).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void HubAreaHighlighter::OnDisable() {
  // The bounce loops without end, so it has to be killed by hand; OnEnable starts a new one.
  if (highlighterArrow) engine::tween::Kill(&highlighterArrow->transform());
}

void AreaHighlightHandler::FindAllHubInteractionAreas() {
  // Cleared first, so that a repeated search doesn't list an area twice.
  hubInteractionAreas.clear();
  for (auto* area : world().FindObjectsOfType<HubInteractionAreaBase>(true)) hubInteractionAreas.emplace_back(area);
}

void AreaHighlightHandler::CheckArenaSwordHighlightStatusOnHub() {
  if (arenaSwords && arenaSwords->AnyLevelEndSwordShouldHighlightOnHub())
    HighlightArea(AreaType::BlackSmithArea);
  else
    DisableHighlight(AreaType::BlackSmithArea);
}

void AreaHighlightHandler::HighlightArea(AreaType type) {
  // Turning everything off first means that a new highlight replaces the old one instead of adding
  // to it.
  AllHighlightsToggle(false);
  for (auto& area : hubInteractionAreas)
    if (area && area->areaType == type) area->AreaHighlighterToggle(true);
}

void AreaHighlightHandler::DisableHighlight(AreaType type) {
  for (auto& area : hubInteractionAreas)
    if (area && area->areaType == type) area->AreaHighlighterToggle(false);
}

void AreaHighlightHandler::AllHighlightsToggle(bool shown) {
  for (auto& area : hubInteractionAreas)
    if (area) area->AreaHighlighterToggle(shown);
}

// ---- charging pads ----

void WaitForActionHubArea::Awake() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  interactionCollider = GetComponent<engine::Collider>();
  // The gate is looked up among the parents, so a gate's pad has to sit below it. The runway pad
  // finds none, which is fine as it never asks for the gate's state.
  arenaGateBase = GetComponentInParent<ArenaGateBase>(true);
  if (portalParticle) {
    // Remembered before Update raises the rate, so that ParticleToDefaults can bring it back.
    portalDefaultEmissionRate = portalParticle->emission().rateOverTime.constantMax;
    portalDefaultSimulationSpeed = 1;
  }
}

void WaitForActionHubArea::OnEnable() {
  if (hubManager) {
    engine::Handle<WaitForActionHubArea> self(this);
    hubLoaded_ = hubManager->onHubLoaded.Add([self] {
      if (self) self->OnHubLoaded();
    });
  }
}

void WaitForActionHubArea::OnDisable() {
  // An id of 0 stands for no subscription, which makes this harmless when there was no hub manager
  // in OnEnable.
  if (hubManager && hubLoaded_) hubManager->onHubLoaded.Remove(hubLoaded_);
  hubLoaded_ = 0;
}

void WaitForActionHubArea::OnHubLoaded() {
  ResetFill();
  InteractionColliderToggle(true);
}

void WaitForActionHubArea::InteractionColliderToggle(bool enabled) {
  if (interactionCollider) interactionCollider->SetEnabled(enabled);
}

void WaitForActionHubArea::SetFill(float value) {
  // The value is kept here as well as in the image, so a pad without an image still charges.
  fill_ = value;
  if (areaChargingFillImg) areaChargingFillImg->SetFillAmount(value);
}

void WaitForActionHubArea::ParticleToDefaults() {
  if (portalParticle) portalParticle->emission().rateOverTime = portalDefaultEmissionRate;
}

void WaitForActionHubArea::ResetFill() {
  isPlayerWaitingOnArea = false;
  SetFill(0);
  ParticleToDefaults();
}

void WaitForActionHubArea::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().layer() == HubLayers::kHubCharacterCol) isPlayerWaitingOnArea = true;
}

void WaitForActionHubArea::OnTriggerExit(engine::Collider& other) {
  // Leaving drops the whole charge: stepping off after 1.5 of 2 seconds means starting again from
  // zero.
  if (other.gameObject().layer() == HubLayers::kHubCharacterCol) ResetFill();
}

void WaitForActionHubArea::Update() {
  if (!isPlayerWaitingOnArea) return;
  // The waiting flag stays set, so if the gate becomes active while the character stands here,
  // charging begins without stepping off first.
  if (isArenaGateArea && arenaGateBase && arenaGateBase->currentGateState == GateState::NotActivated) return;
  if (portalParticle) portalParticle->emission().rateOverTime = emissionRateOnWaiting;
  // With a wait of 2 s, a frame of 0.02 s adds 0.01, so about 100 such frames fill the pad.
  const float next = fill_ + engine::Time::deltaTime() / waitTimeForActionDuration;
  if (next < 1) {
    SetFill(next);
    return;
  }
  SetFill(1);
  // The pad is shut down before it fires. With the collider left on, OnTriggerStay would set the
  // flag again and a second charge would begin. This holds even if Fire returns early: the pad
  // then waits for the next OnHubLoaded.
  isPlayerWaitingOnArea = false;
  InteractionColliderToggle(false);
  ParticleToDefaults();
  Fire();
}

void WaitForActionHubArea::Fire() {
  if (!isArenaGateArea) {
    if (!Managers::GameManager::playerControllerInstantiated) {
      engine::Log::Warning("Player controller has not been instantiated, start from corvanta scene and try again.");
      return;
    }
    StatisticsManager* stats = StatisticsManager::I();
    Tracker::I()->Track("hub_area_interaction", Tracker::I()->LevelNumber(),
                        {{"interactable_area_type", std::string("runway_area")},
                         {"hub_enter_count", stats ? stats->enteredHubCount : 0}});
    if (hubManager) hubManager->PassToRunner();
    return;
  }
  if (hubCharacterController)
    hubCharacterController->StartJumpToPortalRoutine(
        hubCharacterJumpTarget ? &hubCharacterJumpTarget->transform() : nullptr, ChooseBattlefield());
}

const BattlefieldConfigSO* WaitForActionHubArea::ChooseBattlefield() const {
  // The remote map style for this arena type picks the config whose style has the same name. If
  // none matches, the first config is used, so the order of the list matters; null comes back only
  // from an empty list or a null first entry.
  if (battlefieldConfigs.empty()) return nullptr;
  std::string style;
  if (RemoteConfigData* remote = RemoteConfigData::I()) {
    const ArenaMapConfig& maps = remote->arenaMapConfig.value;
    if (arenaType == ArenaType::Forest) style = maps.forestMapOption.mapStyle;
    if (arenaType == ArenaType::Mountain) style = maps.mountainMapOption.mapStyle;
    if (arenaType == ArenaType::Island) style = maps.islandMapOption.mapStyle;
  }
  for (const BattlefieldConfigSO* config : battlefieldConfigs)
    if (config && EnumName(config->mapStyle) == style) return config;
  return battlefieldConfigs.front();
}
