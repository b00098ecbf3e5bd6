/*
 * Decides which objects of an upgrade row are visible and reacts to clicks on its button.
 * LoadButtonState picks the display from the locked and maxed flags, then from the coin balance
 * against the price read out of the label. A click first tells the upgrade listeners, then
 * refreshes the row and plays the punch, haptic and sound.
 */
#include "game/hub/HubCharacterUpgradeButton.h"

#include <charconv>

#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/CurrencyManager.h"

namespace tween = engine::tween;

namespace {

// Skips unset handles and objects already in the wanted state, so repeated refreshes do not switch
// them again.
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get(); o && o->activeSelf() != active) o->SetActive(active);
}

// The label is the source of the price, so it must begin with the plain number; " 250 coins" reads
// as 250. Leading blanks are skipped here because from_chars does not do it. A missing, blank,
// non-numeric or too large price gives 0.
int ParsedPrice(const engine::ui::Text* text) {
  if (!text) return 0;
  const std::string& s = text->text();
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  int value = 0;
  std::from_chars(s.data() + first, s.data() + s.size(), value);
  return value;
}

}  // namespace

void HubCharacterUpgradeButton::Inject(engine::di::Injector& in) { in.OptionalField(currencyManager); }

void HubCharacterUpgradeButton::Awake() {
  // Taken once at rest, so the punch strength does not depend on a scale caught in the middle of
  // an animation.
  if (engine::SceneObject* punch = punchScaleTransform.get()) initScale = punch->transform().localScale();
  if (engine::ui::Button* b = upgButton.get()) click_ = b->onClick.Add([this] { OnClick(); });
}

void HubCharacterUpgradeButton::OnDestroy() {
  if (engine::ui::Button* b = upgButton.get()) b->onClick.Remove(click_);
}

bool HubCharacterUpgradeButton::CanAffordTheUpgrade() const {
  // Without a currency manager the row counts as not affordable and shows the rewarded button.
  if (!currencyManager) return false;
  return currencyManager->GetCurrentCoinAmount() >= static_cast<float>(ParsedPrice(priceText.get()));
}

void HubCharacterUpgradeButton::IncrementalTextsToggle(bool status) {
  for (auto& obj : nextStatObjects) SetActive(obj, status);
  for (auto& obj : prevStatObjects) SetActive(obj, status);
}

void HubCharacterUpgradeButton::HandleMaxOutTextStatus() {
  for (auto& obj : nextStatObjects) SetActive(obj, false);
  for (auto& obj : prevStatObjects) {
    engine::SceneObject* o = obj.get();
    if (!o) continue;
    SetActive(obj, true);
    // Only x moves to the maxed place; y and z are kept, so each stat stays on its own line.
    engine::Vec3 p = o->transform().localPosition();
    o->transform().SetLocalPosition({isMaxedOutStatLocalPosX, p.y, p.z});
    o->transform().SetLocalScale(engine::Vec3(isMaxedOutStatScale));
  }
}

void HubCharacterUpgradeButton::LoadButtonState() {
  if (isLockedButton) {
    SetActive(unlockButton, true);
    SetActive(unlockInfoText, true);
    SetActive(unlockedIncrementalStats, false);
    IncrementalTextsToggle(false);
    SetActive(upgButtonObj, false);
    SetActive(rewardedUpgButtonObj, false);
    SetActive(maxedOutDisableCover, false);
    return;
  }
  if (isMaxedOut) {
    SetActive(unlockButton, false);
    SetActive(unlockedIncrementalStats, true);
    SetActive(upgButtonObj, false);
    SetActive(rewardedUpgButtonObj, false);
    SetActive(maxedOutDisableCover, true);
    HandleMaxOutTextStatus();
    return;
  }
  SetActive(unlockButton, false);
  SetActive(unlockInfoText, false);
  SetActive(unlockedIncrementalStats, true);
  IncrementalTextsToggle(true);
  SetActive(maxedOutDisableCover, false);
  // Exactly one of the two buttons is wanted. At a price of 250, a balance of 250 shows the coin
  // button and 249 the rewarded one.
  const bool affordable = CanAffordTheUpgrade();
  SetActive(upgButtonObj, affordable);
  SetActive(rewardedUpgButtonObj, !affordable);
}

void HubCharacterUpgradeButton::OnClick() {
  // Listeners run before the refresh, so any change they make to the price, flags or balance is
  // already in the display.
  onUpgradeFinished.Invoke();
  LoadButtonState();
  OnClickAnimation();
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("IncrementalButtonOnClick");
  if (auto* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ButtonClick, 0);
}

void HubCharacterUpgradeButton::OnClickAnimation() {
  engine::SceneObject* punch = punchScaleTransform.get();
  if (!punch) return;
  // The running punch is ended before the next begins, so quick clicks do not run two on one
  // transform. The strength is 15% of the resting scale, 0.15 for a scale of 1.
  tween::Kill(&punch->transform(), true);
  tween::DOPunchScale(punch->transform(), initScale * 0.15f, 0.2f, 1, 0);
}
