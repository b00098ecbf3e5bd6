/*
 * Decides from saved flags which side offer buttons the hub shows, and opens the matching bundle
 * on a click. The handler collects the buttons, has each one set its own active state, then
 * derives the state of the group around it. Nothing here watches the flags, so the handler must be
 * asked to reload after they change.
 */
#include "engine/core/World.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/HubSideOfferButtonsHandler.h"
#include "game/monetisation/OfferManager.h"

namespace {
bool IsTaken(IAPItemType type) { return SaveManager::LoadValue(IAPItemTypeName(type), false); }
bool WasShownBefore(IAPItemType type) {
  return SaveManager::LoadValue(IAPItemTypeName(type) + Keys::IS_IAP_OFFER_SHOWN_BEFORE, false);
}
}  // namespace

void HubSideOfferButton::Awake() {
  sideOfferButton = GetComponentInChildren<engine::ui::Button>(true);
  if (engine::ui::Button* b = sideOfferButton.get())
    clickListener_ = b->onClick.Connect([this] { SideOfferButtonOnClick(); });
}

// The listener captures a raw this, so it must be cut before the component goes.
void HubSideOfferButton::OnDestroy() {
  clickListener_.Disconnect();
}

void HubSideOfferButton::SideOfferButtonOnClick() {
  if (OfferManager* offers = OfferManager::I()) offers->ShowBundleOfferDirectly(iapItemType, nullptr);
}

void HubSideOfferButton::LoadButtonState() {
  engine::SceneObject& button = gameObject();
  if (!WasShownBefore(iapItemType)) {
    button.SetActive(false);
    return;
  }
  // Switched on first; the checks below can only switch it off again, so their order does not
  // matter.
  button.SetActive(true);
  const bool adsOff = SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false);
  // A bundle with ads-off shows only while ads still run. The others need ads off or
  // ignoreNoAdsChecks: with both false, the button is hidden.
  const bool passesAdsRule = isIncludeNoAds ? !adsOff : adsOff || ignoreNoAdsChecks;
  if (!passesAdsRule) button.SetActive(false);
  const bool taken = IsTaken(iapItemType) || IsTaken(secondCheckIapItemType);
  if (taken && !isConsumable) button.SetActive(false);
}

void HubSideOfferButtonsHandler::Awake() { Collect(); }

void HubSideOfferButtonsHandler::Collect() {
  hubSideOfferButtons.clear();
  // Includes inactive objects, as LoadButtonState itself may have hidden a button that must return
  // later.
  for (HubSideOfferButton* button : world().FindObjectsOfType<HubSideOfferButton>(true))
    hubSideOfferButtons.emplace_back(button);
}

int HubSideOfferButtonsHandler::CountActiveChildren(const engine::Transform& parent) {
  int count = 0;
  // Uses the child's own flag: under a hidden group no child is active in the hierarchy, and the
  // group could never come back.
  for (const auto& child : parent.gameObject().children()) count += child->activeSelf() ? 1 : 0;
  return count;
}

void HubSideOfferButtonsHandler::LoadAllHubSideButtonsState() {
  for (const auto& handle : hubSideOfferButtons) {
    HubSideOfferButton* button = handle.get();
    if (!button) continue;
    button->LoadButtonState();
    // Recomputed after each button, so the last button of a group settles it: with the first
    // hidden and the second shown, the group ends up on.
    if (engine::SceneObject* group = button->gameObject().parent())
      group->SetActive(CountActiveChildren(group->transform()) > 0);
  }
}
