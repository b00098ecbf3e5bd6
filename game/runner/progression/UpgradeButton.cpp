/*
 * Keeps one upgrade button's look in step with the player's dollars and the outfit level, and
 * plays its click feedback. A click first notifies the listeners, then LoadButtonState reads the
 * price and balance again, then the animation runs.
 */
#include "game/runner/progression/UpgradeButton.h"

#include <charconv>
#include <optional>

#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/UpgradeManager.h"

namespace tween = engine::tween;

void UpgradeButton::Awake() {
  if (auto* punch = punchScaleTransform.get()) initScale = punch->transform().localScale();
}

// Acts only on a real change, so repeated refreshes don't toggle an object already in the wanted
// state.
void UpgradeButton::SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get(); o && o->activeSelf() != active) o->SetActive(active);
}

// The price comes from the label's own text, so the label must be current before this is asked. No
// price or no currency manager means not affordable; a balance equal to the price is enough.
bool UpgradeButton::CanAffordTheUpgrade() const {
  const std::optional<int> price = ShownPrice(priceText.get());
  auto* currencies = CurrencySystem::CurrencyManager::Find();
  return price && currencies && currencies->GetCurrentDollarAmount() >= static_cast<float>(*price);
}

void UpgradeButton::LoadButtonState() {
  ClothesController* clothes = ClothesController::Find();
  if (isEvolveUpgrade && clothes && clothes->IsLastCloth()) {
    if (engine::ui::Text* current = currentLevelCounterText.get())
      if (engine::SceneObject* group = current->gameObject().parent())
        for (const auto& child : group->children()) child->SetActive(false);
    SetActive(disableCover, true);
    if (engine::ui::Text* next = nextLevelCounterText.get()) {
      next->gameObject().SetActive(true);
      next->SetText("MAX LVL");
      engine::Vec3 p = next->transform().localPosition();
      next->transform().SetLocalPosition({0, p.y, p.z});
    }
    if (engine::ui::Text* price = priceText.get()) price->SetText("MAX");
    SetActive(rewardedUpgButtonObj, false);
    return;
  }
  const bool affordable = CanAffordTheUpgrade();
  SetActive(rewardedUpgButtonObj, !affordable);
  SetActive(disableCover, !affordable);
}

// Clears every dot before lighting the first ones: level 3 of 5 lights indices 0 to 2, and a level
// above the dot count lights them all.
void UpgradeButton::SetUpgradeDotsImages(int level) {
  for (auto& dot : dotImages) SetActive(dot, false);
  for (int i = 0; i < level && i < static_cast<int>(dotImages.size()); ++i) SetActive(dotImages[i], true);
}

void UpgradeButton::OnClick() {
  onUpgradeFinished.Invoke();
  LoadButtonState();
  OnClickAnimation();
}

void UpgradeButton::OnClickAnimation() {
  if (engine::SceneObject* punch = punchScaleTransform.get()) {
    // Finishing the earlier punch first keeps quick clicks from stacking their scale offsets.
    tween::Complete(&punch->transform());
    tween::DOPunchScale(punch->transform(), initScale * 0.15f, 0.2f, 1, 0);
  }
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("LightImpact");
  if (auto* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ButtonClick, 0);
}

// This cover is separate from disableCover, so LoadButtonState doesn't undo it.
void UpgradeButton::CustomDisableCoverToggle(bool status) { SetActive(customDisableCover, status); }

IUpgradeRewardedButton* UpgradeButton::GetRwButtonBase() const {
  engine::SceneObject* holder = rewardedUpgButtonObj.get();
  return holder ? holder->GetComponentInChildren<IUpgradeRewardedButton>(true) : nullptr;
}
