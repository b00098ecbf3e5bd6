/*
 * Carries out what the hub's areas do when the character interacts with them. Panel areas ask
 * HubUIManager for a panel and report the visit; sell areas share one sale routine in
 * SellingAreaBase, to which the subclasses supply the currency, the rate, the icon target and the
 * report. Gates read a saved boss flag when enabled, and both that path and the chain animation
 * end in SetGateState, which keeps portal, collider, text and chain in agreement.
 */
#include "game/hub/HubInteractionAreas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubManager.h"

namespace {

int HubEnterCount() {
  StatisticsManager* stats = StatisticsManager::I();
  return stats ? stats->enteredHubCount : 0;
}

void ReportAreaInteraction(const char* areaName) {
  Tracker::I()->Track("hub_area_interaction", Tracker::I()->LevelNumber(),
                      {{"interactable_area_type", std::string(areaName)}, {"hub_enter_count", HubEnterCount()}});
}

// Halves to even, as the currency manager's conversions round.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void HubInteractionAreaBase::Awake() {
  // A highlighter assigned beforehand is kept; the search among the children only fills an empty
  // handle.
  if (!areaHighlighter) areaHighlighter = GetComponentInChildren<HubAreaHighlighter>(true);
}

void HubInteractionAreaBase::AreaHighlighterToggle(bool shown) {
  if (areaHighlighter) areaHighlighter->gameObject().SetActive(shown);
}

void SwordBuyingArea::OnInteracted(engine::SceneObject&) {
  if (hubUIManager) hubUIManager->OpenHubPanelWithPanelState(HubPanelType::SwordBuyPanel);
  ReportAreaInteraction("sword_shop");
}

void HubCharUpgradeArea::OnInteracted(engine::SceneObject&) {
  if (hubUIManager) hubUIManager->OpenHubPanelWithPanelState(HubPanelType::HubCharacterUpgradePanel);
  ReportAreaInteraction("char_shop");
}

// ---- sell areas ----

void SellingAreaBase::Start() {
  if (hubManager && hubManager->disableCurrencySystemInHub && interactionColliderObj)
    interactionColliderObj->SetActive(false);
}

void SellingAreaBase::OnInteracted(engine::SceneObject& interactor) {
  engine::Log::Warning("Area interacted");
  engine::Log::Warning("Give converted coins here!");
  CurrencySystem::CurrencyManager* currencies = CurrencySystem::CurrencyManager::I();
  const CurrencySystem::CurrencySO* sold = SoldCurrency();
  // With 2.5 held, k is 2. At a rate of 1.5 the sale pays 3 coins and takes 2, leaving 0.5; the
  // next sale rounds that to 0 and pays nothing.
  const int k = RoundHalfEven(sold ? currencies->GetAmount(sold) : 0.0f);
  // Paid for what is taken: the rounded amount, not what is held.
  const int coins = RoundHalfEven(static_cast<float>(k) * ConversionRate());
  // The batch lives until the method returns, so the coins paid and the currency taken are saved
  // together. Keep both calls within its scope.
  SaveManager::Batch batch;
  currencies->IncreaseCoin(static_cast<float>(coins));
  // An area without a currency also ends here, since k is then 0; the null pointer never reaches
  // the calls below.
  if (k <= 0) return;
  ReportSale(k);
  if (hubCurrencyTransferHandler) {
    engine::SceneObject* target = FeedbackTarget();
    hubCurrencyTransferHandler->StartTransferRoutine(&interactor.transform(), target ? &target->transform() : nullptr,
                                                     sold, k, nullptr);
  }
  currencies->DecreaseAmount(sold, static_cast<float>(k));
}

float LootSellingArea::ConversionRate() const {
  return CurrencySystem::CurrencyManager::I()->spoilsOfWarToCoinConversionMultiplier;
}

void LootSellingArea::ReportSale(int amount) const {
  // The amount is part of the event's name, so selling 12 reports
  // "spoils_of_war_converted_to_coin_12".
  Tracker::I()->Track("spoils_of_war_converted_to_coin_" + std::to_string(amount), Tracker::I()->LevelNumber());
}

float DiamondSellingArea::ConversionRate() const {
  return CurrencySystem::CurrencyManager::I()->diamondToCoinConversionMultiplier;
}

void DiamondSellingArea::ReportSale(int amount) const {
  Tracker::I()->Track("diamond_converted_to_coin_dia_amount_" + std::to_string(amount));
}

// ---- arena gates ----

void ArenaGateBase::OnEnable() { LoadAreaGateStatus(); }

std::string ArenaGateBase::BossDeadKey() const {
  // Saved games hold this key, so renaming a battlefield's title makes its old flag unreachable.
  // Without a previous battlefield the key is just "arenaBossIsDead".
  return (prevArenaBattleFieldSO ? prevArenaBattleFieldSO->battleFieldTitle : std::string()) + "arenaBossIsDead";
}

bool ArenaGateBase::IsPreviousBossDefeated() const {
  if (alwaysActivated) return true;
  // A flag that was never saved counts as not defeated, so the gate stays locked.
  return SaveManager::LoadValue<bool>(BossDeadKey(), false);
}

void ArenaGateBase::LoadAreaGateStatus() {
  SetGateState(alwaysActivated || IsPreviousBossDefeated() ? GateState::Activated : GateState::NotActivated);
}

void ArenaGateBase::SetGateState(GateState state) {
  currentGateState = state;
  const bool open = state == GateState::Activated;
  if (arenaGatePortal) arenaGatePortal->SetActive(open);
  if (interactionCollider) interactionCollider->SetEnabled(open);
  if (gateAreaText) gateAreaText->SetText(open ? gateAreaStr : gateAreaLockedStr);
  if (arenaChainLockObj) arenaChainLockObj->SetActive(!open);
}

// Shrinks the chain to nothing and opens the gate only when the tween completes; the handle covers
// a gate destroyed in the meantime. Nothing is saved here, so the next enable sets the gate from
// the boss flag again.
void ArenaGateBase::UnlockChainAnim() {
  if (!arenaChainLockObj) return;
  engine::Handle<ArenaGateBase> self(this);
  engine::tween::DOScale(arenaChainLockObj->transform(), engine::Vec3(0), 1).OnComplete([self] {
    if (self) self->SetGateState(GateState::Activated);
  });
}

// Writes only the flag; the gate shows it once LoadAreaGateStatus runs again.
void ArenaGateBase::SetPrevBossDefeatedForTest() { SaveManager::SaveValue<bool>(BossDeadKey(), true); }

void DesertArenaGate::OnInteracted(engine::SceneObject&) { engine::Log::Warning("Area interacted"); }
