/*
 * Decides which of two overlapping reward buttons lies in front and keeps their side objects and
 * setter tabs in step with that choice. Enabling the handler, a press on a tab and the ticket
 * button's limit signal lead to BringTheButtonFront, which does the switching. The limit also
 * blocks the ticket button, and the hub's load signal lifts that block. The hub connection lasts
 * from Awake to OnDestroy, while the limit connection lasts only while the component is enabled.
 */
#include "game/monetisation/RwButtonSiblingHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RewardedAdButtonBase.h"

namespace AdIntegration {

namespace {

void SetAllActive(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (engine::SceneObject* obj = o.get()) obj->SetActive(active);
}

// The search has to include inactive objects, because the tab of the front button is switched off
// and must be found again to be switched on.
SiblingSetterButton* SetterOf(RewardedAdButtonBase* rewardedButton) {
  return rewardedButton ? rewardedButton->GetComponentInChildren<SiblingSetterButton>(true) : nullptr;
}

void SetSetterActive(RewardedAdButtonBase* rewardedButton, bool active) {
  if (SiblingSetterButton* setter = SetterOf(rewardedButton)) setter->gameObject().SetActive(active);
}

void SetSetterPressable(RewardedAdButtonBase* rewardedButton, bool pressable) {
  if (SiblingSetterButton* setter = SetterOf(rewardedButton))
    if (engine::ui::Button* b = setter->siblingSetterButton.get()) b->SetInteractable(pressable);
}

}  // namespace

void RwButtonSiblingHandler::Awake() {
  if (HubManager* hub = hubManager.get()) hubLoaded_ = hub->onHubLoaded.Connect([this] { OnHubLoaded(); });
  // ForceTheRwButtonToFront invokes this method by name, so the two strings must stay equal.
  RegisterMethod("SetSkipItButtonAsNonInteractable", [this] { SetSkipItButtonAsNonInteractable(); });
}

void RwButtonSiblingHandler::OnDestroy() {
  hubLoaded_.Disconnect();
}

void RwButtonSiblingHandler::OnEnable() {
  if (RewardedAdButtonBase* tickets = skipItOnlyRwButton.get())
    limitReached_ = tickets->onSkipItConsecutiveLimitReached.Connect([this] { ForceTheRwButtonToFront(); });
  CheckTheSiblingStatus();
}

void RwButtonSiblingHandler::OnDisable() {
  limitReached_.Disconnect();
}

// Without a hub the answer is false, so the pair still sorts itself.
bool RwButtonSiblingHandler::CurrencySystemOff() const {
  const HubManager* hub = hubManager.get();
  return hub && hub->disableCurrencySystemInHub;
}

void RwButtonSiblingHandler::CheckTheSiblingStatus() {
  // The switch holds back only this automatic choice; BringTheButtonFront does not ask for it.
  if (CurrencySystemOff()) return;
  engine::Log::Warning("CheckTheSiblingStatus");
  RewardedAdButtonBase* tickets = skipItOnlyRwButton.get();
  BringTheButtonFront(tickets && tickets->HaveTicket() ? tickets : adOnlyRwButton.get());
}

void RwButtonSiblingHandler::BringTheButtonFront(RewardedAdButtonBase* rewardedButton) {
  if (!rewardedButton) return;
  RewardedAdButtonBase* ad = adOnlyRwButton.get();
  RewardedAdButtonBase* tickets = skipItOnlyRwButton.get();
  // Whatever is not the ad button counts as the ticket button. With the ad in front, the gone-back
  // objects show, the came-front objects hide, the ad's tab is off and the ticket button's tab is
  // on.
  const bool adInFront = rewardedButton == ad;
  SetAllActive(skipItObjectsOnGoneBack, adInFront);
  SetAllActive(skipItObjectsOnCameFront, !adInFront);
  if (adInFront) engine::Log::Warning("BringTheButtonFront_adOnlyRwButton");
  SetSetterActive(ad, !adInFront);
  SetSetterActive(tickets, adInFront);
  rewardedButton->transform().SetAsLastSibling();  // drawn on top
}

void RwButtonSiblingHandler::ForceTheRwButtonToFront() {
  engine::Log::Warning("ForceToTheRwButtonFront");
  RewardedAdButtonBase* tickets = skipItOnlyRwButton.get();
  if (tickets) tickets->SetForceNonInteractable();
  // The second pass 0.035 s later overrides a change made to the button's pressable state in
  // between.
  Invoke("SetSkipItButtonAsNonInteractable", 0.035f);
  SetSetterPressable(tickets, false);
  BringTheButtonFront(adOnlyRwButton.get());
}

void RwButtonSiblingHandler::SetSkipItButtonAsNonInteractable() {
  if (RewardedAdButtonBase* tickets = skipItOnlyRwButton.get())
    if (engine::ui::Button* b = tickets->button.get()) b->SetInteractable(false);
}

void RwButtonSiblingHandler::OnHubLoaded() {
  RewardedAdButtonBase* tickets = skipItOnlyRwButton.get();
  if (!tickets) return;
  tickets->RemoveForceNonInteractable();
  SetSetterPressable(tickets, true);
  // The block and the tab are released in either case; only the refresh of the limit depends on
  // the currency switch.
  if (!CurrencySystemOff()) tickets->UpdateSkipItConsecutiveLimitFromRemote();
}

void RwButtonSiblingHandler::SetSiblingObjectsEnabledOnAdCameFront() {
  SetAllActive(skipItObjectsOnGoneBack, true);
  SetAllActive(skipItObjectsOnCameFront, false);
}

void RwButtonSiblingHandler::SetSiblingObjectsEnabledOnSkipItCameFront() {
  SetAllActive(skipItObjectsOnGoneBack, false);
  SetAllActive(skipItObjectsOnCameFront, true);
}

void SiblingSetterButton::Awake() {
  if (!siblingSetterButton.get()) siblingSetterButton = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = siblingSetterButton.get()) click_ = b->onClick.Connect([this] { OnClick(); });
}

void SiblingSetterButton::OnDestroy() {
  click_.Disconnect();
}

void SiblingSetterButton::OnClick() {
  // The pair is looked up at press time, and a tab outside a pair does nothing.
  if (auto* pair = GetComponentInParent<RwButtonSiblingHandler>(true)) pair->BringTheButtonFront(rwButtonBase.get());
}

}  // namespace AdIntegration
