/*
 * Fills the hero upgrade panel from the upgrade manager and switches the character's 3D preview
 * along with the panel. Opening it loads the upgrades, writes the current and next value of each
 * stat, turns the preview on and slides the page back if it was scrolled away. The same text
 * refresh also runs on the manager's upgrade event.
 */
#include "game/hub/HubCharacterUpgPanelView.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/hub/HubUpgradeManager.h"

namespace tween = engine::tween;
namespace ids = HubUpgradeIds;

namespace {
void Write(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->SetText(value);
}
}  // namespace

void HubCharacterUpgPanelView::Inject(engine::di::Injector& in) {
  // Both fields are optional and may stay null, which is why each use checks them.
  in.OptionalField(hubUpgradeManager);
  in.OptionalField(hubCharacterController);
}

void HubCharacterUpgPanelView::Awake() {
  // Connected from Awake until OnDestroy and not per opening, so disabling the panel does not drop
  // the listener.
  if (hubUpgradeManager)
    upgradeListener_ = hubUpgradeManager->onHubUpgrade.Connect([this] { LoadCharacterUpgradeTextsFromUpgrades(); });
  if (engine::ui::Button* close = closeButton.get()) closeListener_ = close->onClick.Connect([this] { Hide(); });
}

void HubCharacterUpgPanelView::OnDestroy() {
  upgradeListener_.Disconnect();
  closeListener_.Disconnect();
}

void HubCharacterUpgPanelView::OnEnable() {
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
  // Loading comes before the texts are written, since they read their values from the manager.
  if (hubUpgradeManager) hubUpgradeManager->LoadAllUpgrades();
  LoadCharacterUpgradeTextsFromUpgrades();
  Activate3DPreviewMode(true);
  SetScrollPagePosition();
}

void HubCharacterUpgPanelView::OnDisable() { Activate3DPreviewMode(false); }

void HubCharacterUpgPanelView::Activate3DPreviewMode(bool status) {
  if (hubCharacterController) hubCharacterController->PreviewModeEnabled(status);
}

void HubCharacterUpgPanelView::SetScrollPagePosition() {
  engine::SceneObject* page = scrollPage.get();
  if (!page) return;
  // A page within 75 units of its resting height is left alone. With the default of -354, a page
  // at -300 is 54 away and stays, while one at -200 is 154 away and slides back after a second.
  if (std::fabs(page->transform().localPosition().y - pageInitPos) <= 75) return;
  tween::DOLocalMoveY(page->transform(), pageInitPos, 0.5f).SetEase(tween::Ease::InOutSine).SetDelay(1);
}

void HubCharacterUpgPanelView::LoadCharacterUpgradeTextsFromUpgrades() {
  HubUpgradeManager* m = hubUpgradeManager;
  if (!m) return;
  // The next value is the current total plus the next boost, so that boost must be the gain of one
  // step and not a new total. With a base of 10, a boost of 5 and a next boost of 2, the texts get
  // 15 and 17.
  const int damage = m->GetUpgBoostAsIntegerByUpgID(ids::ARENA_DAMAGE) + m->GetCurrentBaseDamage();
  Write(damagePrevStatText, FormatStat(static_cast<float>(damage)));
  Write(damageNextStatText,
        FormatStat(static_cast<float>(damage + m->GetNextUpgBoostAsIntegerByUpgID(ids::ARENA_DAMAGE))));

  const int health = m->GetUpgBoostAsIntegerByUpgID(ids::ARENA_MAX_HEALTH) + m->characterBaseMaxHealth;
  Write(maxHealthPrevStatText, FormatStat(static_cast<float>(health)));
  Write(maxHealthNextStatText,
        FormatStat(static_cast<float>(health + m->GetNextUpgBoostAsIntegerByUpgID(ids::ARENA_MAX_HEALTH))));

  // Speed, critical chance and stamina are summed as floats to keep their fractions, unlike damage
  // and health, which are whole numbers.
  const float speed = m->GetUpgBoostAsFloatByUpgID(ids::ARENA_MOVEMENT_SPEED) + m->characterBaseMovementSpeed;
  Write(movementSpeedPrevStatText, FormatStat(speed));
  Write(movementSpeedNextStatText, FormatStat(speed + m->GetNextUpgBoostAsFloatByUpgID(ids::ARENA_MOVEMENT_SPEED)));

  const float crit = m->GetUpgBoostAsFloatByUpgID(ids::ARENA_CRITICAL_CHANCE) + m->characterBaseCriticalChance;
  Write(criticalChancePrevStatText, FormatStat(crit));
  Write(criticalChanceNextStatText, FormatStat(crit + m->GetNextUpgBoostAsFloatByUpgID(ids::ARENA_CRITICAL_CHANCE)));

  const float stamina = m->GetUpgBoostAsFloatByUpgID(ids::ARENA_STAMINA) + m->GetCurrentBaseStamina();
  Write(staminaPrevStatText, FormatStat(stamina) + "s");
  Write(staminaNextStatText, FormatStat(stamina + m->GetNextUpgBoostAsFloatByUpgID(ids::ARENA_STAMINA)) + "s");
}
