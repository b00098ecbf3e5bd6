/*
 * Decides which start-screen power-up buttons appear at the current level and gives the power-up
 * when one is claimed. Showing the damage aura button makes the controller rebuild its queue: the
 * button whose cadence meets the level goes first, the others follow in list order. From there
 * claims drive the queue, as ClaimButton gives the power-up, hides the group and asks the
 * controller to show the next button. Views and controller share one level number, counted from 1.
 * The double-sword button works on its own, outside the queue.
 */
#include "game/monetisation/PowerUpButtons.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/OrbitalOrbController.h"

namespace {

// The level counter starts at 0 while enable levels are compared with numbers from 1, so counter 4
// is level 5. Without a level manager the result is 1.
int CurrentLevelNumber() {
  auto* levels = Managers::LevelManager::Find();
  return (levels ? levels->levelCounter : 0) + 1;
}

AuraController* Auras() {
  PlayerController* player = PlayerController::Find();
  return player ? player->auraController.get() : nullptr;
}

OrbitalOrbController* Orbs() {
  PlayerController* player = PlayerController::Find();
  return player ? player->orbitalOrbController.get() : nullptr;
}

bool AuraActive(AuraType type) {
  AuraController* auras = Auras();
  return auras && auras->IsAuraAlreadyGenerated(type);
}

void Generate(AuraType type) {
  if (AuraController* auras = Auras()) auras->GenerateAura(type);
}

// A template because each power-up has its own remote block type; a block only needs the two
// fields read here.
template <class Block>
void CopyCadence(const Block& block, int& enableLevel, int& cycle) {
  enableLevel = block.firstOfferLevel;
  cycle = block.buttonLevelCycle;
}

void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(active);
}

}  // namespace

// ---- one power-up button ----

int PowerUpRewardedButtonView::LevelNumber() const { return CurrentLevelNumber(); }

// The check comes before ViewBase::Show, so a button whose power-up is already held is not opened
// at all.
void PowerUpRewardedButtonView::Show() {
  if (IsPowerUpActive()) return;
  ViewBase::Show();
  SetButtonBase();
}

void PowerUpRewardedButtonView::Hide() {
  ViewBase::Hide();
  SetActive(buttonBase, false);
}

// With enable level 5 at level 3, an aura button's group ends up hidden, while the orb button's
// group keeps the state it had. The price text is refreshed in both cases.
void PowerUpRewardedButtonView::SetButtonBase() {
  if (HidesBaseFirst()) SetActive(buttonBase, false);
  if (LevelNumber() >= enableLevel) SetActive(buttonBase, true);
  SetSkipItPriceText();
}

void PowerUpRewardedButtonView::SetSkipItPriceText() {
  auto* text = skipItPriceText.get();
  auto* rewarded = rewardedButton.get();
  if (text && rewarded) text->SetText("x" + std::to_string(rewarded->currentRwSkipItPrice));
}

// At the button's own first level the claim ends the chain, so that level offers no follow-up
// button. With enable level 4, a claim at level 4 shows nothing more, and a claim at level 7
// brings up the next one.
void PowerUpRewardedButtonView::ClaimButton() {
  GivePowerUp();
  SetActive(buttonBase, false);
  if (enableLevel != LevelNumber())
    if (auto* controller = powerUpRewardedButtonsController.get()) controller->ShowNextPowerUpButton();
}

// The aura buttons count an aura as active once the player holds it in this run.
void DamageAuraRewardedButtonView::SetRemoteDatas() {
  // Without remote data the numbers stay as they were.
  if (auto* r = RemoteConfigData::Find()) CopyCadence(r->damageAuraOfferConfig.value, enableLevel, buttonLevelCycle);
}
bool DamageAuraRewardedButtonView::IsPowerUpActive() const { return AuraActive(AuraType::Damage); }
void DamageAuraRewardedButtonView::GivePowerUp() { Generate(AuraType::Damage); }

void DamageAuraRewardedButtonView::Show() {
  if (IsPowerUpActive()) return;
  ViewBase::Show();
  // The queue is built after ViewBase::Show because building it can hide this very view, and a
  // later ViewBase::Show would undo that.
  if (auto* controller = powerUpRewardedButtonsController.get()) controller->SetButtonsQueue();
  SetButtonBase();
}

void LengthAuraRewardedButtonView::SetRemoteDatas() {
  if (auto* r = RemoteConfigData::Find()) CopyCadence(r->lengthAuraOfferConfig.value, enableLevel, buttonLevelCycle);
}
bool LengthAuraRewardedButtonView::IsPowerUpActive() const { return AuraActive(AuraType::Length); }
void LengthAuraRewardedButtonView::GivePowerUp() { Generate(AuraType::Length); }

void RotateSpeedAuraRewardedButtonView::SetRemoteDatas() {
  if (auto* r = RemoteConfigData::Find())
    CopyCadence(r->rotateSpeedAuraOfferConfig.value, enableLevel, buttonLevelCycle);
}
bool RotateSpeedAuraRewardedButtonView::IsPowerUpActive() const { return AuraActive(AuraType::RotateSpeed); }
void RotateSpeedAuraRewardedButtonView::GivePowerUp() { Generate(AuraType::RotateSpeed); }

void RotateSpeedAuraRewardedButtonView::Show() {
  engine::Log::Info("R2");
  PowerUpRewardedButtonView::Show();
}

void RotateSpeedAuraRewardedButtonView::SetButtonBase() {
  engine::Log::Info("R1");
  PowerUpRewardedButtonView::SetButtonBase();
}

void OrbitalOrbRewardedButtonView::SetRemoteDatas() {
  if (auto* r = RemoteConfigData::Find()) CopyCadence(r->orbitalOrbOfferConfig.value, enableLevel, buttonLevelCycle);
}
// The orbs count as active while the controller's own object is switched on; a missing player or
// controller counts as not active.
bool OrbitalOrbRewardedButtonView::IsPowerUpActive() const {
  OrbitalOrbController* orbs = Orbs();
  return orbs && orbs->gameObject().activeSelf();
}
void OrbitalOrbRewardedButtonView::GivePowerUp() {
  if (OrbitalOrbController* orbs = Orbs()) orbs->Enable();
}

// ---- the queue ----

int PowerUpRewardedButtonsController::LevelNumber() const { return CurrentLevelNumber(); }

// The old first button is cleared because the search assigns one only when it finds a match.
// Adding the match before the rest puts it at the front, and the duplicate check keeps it from
// being queued twice. For a button with enable level 5 and cycle 3, level 5 shows it at once,
// while at level 8 it waits at the front for a claim.
void PowerUpRewardedButtonsController::SetButtonsQueue() {
  firstButtonForCurrentLevel = nullptr;
  SetFirstButtonForCurrentLevel();
  powerUpButtonSortedList.clear();
  if (PowerUpRewardedButtonView* first = firstButtonForCurrentLevel.get()) AddButtonToSortedList(first);
  for (const auto& button : powerUpButtonList) AddButtonToSortedList(button.get());
  PowerUpRewardedButtonView* first = firstButtonForCurrentLevel.get();
  if (first && LevelNumber() == first->GetEnableLevel()) ShowNextPowerUpButton();
}

// The buttons' numbers are read from their remote blocks here, hidden buttons included.
void PowerUpRewardedButtonsController::SetFirstButtonForCurrentLevel() {
  const int n = LevelNumber();
  for (const auto& handle : powerUpButtonList) {
    PowerUpRewardedButtonView* button = handle.get();
    if (!button) continue;
    button->SetRemoteDatas();
    const int e = button->GetEnableLevel();
    // Level n + 1 is included so that the damage aura button also steps aside one level before
    // another button's debut; that button itself does not match yet.
    if (e == n || e == n + 1)
      if (auto* damage = damageAuraPowerUpButtonView.get()) damage->Hide();
    const int d = n - e;
    // The absolute value lets a negative cycle count by its size, and a cycle of 0 means the first
    // level only, which also avoids dividing by zero. Enable level 4 with cycle 3 matches levels
    // 4, 7 and 10. The test d >= 0 is needed because level 1 gives -3, which divides evenly too.
    const int c = std::abs(button->GetButtonLevelCycle());
    if (d >= 0 && (c == 0 ? d == 0 : d % c == 0)) {
      // Stopping here lets list order decide between buttons that match the same level.
      firstButtonForCurrentLevel = button;
      return;
    }
  }
}

void PowerUpRewardedButtonsController::AddButtonToSortedList(PowerUpRewardedButtonView* button) {
  if (!button) return;
  const bool present = std::any_of(powerUpButtonSortedList.begin(), powerUpButtonSortedList.end(),
                                   [button](const auto& h) { return h.get() == button; });
  if (!present) powerUpButtonSortedList.emplace_back(button);
}

PowerUpRewardedButtonView* PowerUpRewardedButtonsController::GetNextPowerUpButton() {
  // An entry is removed before it is tested, so handles to destroyed buttons are dropped and the
  // loop ends. Null means the queue ran out.
  while (!powerUpButtonSortedList.empty()) {
    PowerUpRewardedButtonView* next = powerUpButtonSortedList.front().get();
    powerUpButtonSortedList.erase(powerUpButtonSortedList.begin());
    if (next) return next;
  }
  return nullptr;
}

// A call takes one live button off the queue even if that button then stays hidden, because the
// level is below its enable level or its power-up is already active.
void PowerUpRewardedButtonsController::ShowNextPowerUpButton() {
  PowerUpRewardedButtonView* next = GetNextPowerUpButton();
  if (next && LevelNumber() >= next->GetEnableLevel()) next->Show();
}

// ---- double sword ----

void DoubleSwordButtonView::OnEnable() {
  // The level must be read first, since the layout that follows compares against it.
  if (auto* r = RemoteConfigData::Find()) enableLevel = r->doubleSwordOfferConfig.value.firstOfferLevel;
  SetButtonBase();
}

void DoubleSwordButtonView::Show() {
  ViewBase::Show();
  SetButtonBase();
}

void DoubleSwordButtonView::Hide() {
  ViewBase::Hide();
  SetActive(buttonBase, false);
}

// The group starts hidden and comes back only if the sword is neither owned nor active and the
// level is high enough. Without a player or sword controller the sword counts as not active.
void DoubleSwordButtonView::SetButtonBase() {
  SetActive(buttonBase, false);
  PlayerController* player = PlayerController::Find();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  const bool active = swords && swords->DoubleSword();
  if (!SaveManager::LoadValue("doubleSwordPurchased", false) && !active)
    SetActive(buttonBase, CurrentLevelNumber() >= enableLevel);
}

void DoubleSwordButtonView::DoubleHandClaimButton() {
  PlayerController* player = PlayerController::Find();
  if (SwordController* swords = player ? player->GetSwordController() : nullptr) swords->EnableDoubleSword();
  SetActive(buttonBase, false);
}
