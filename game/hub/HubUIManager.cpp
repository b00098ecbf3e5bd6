/*
 * Connects the hub's buttons to panel switching, the return to the runner and the shop. Each
 * component subscribes to its buttons in Awake through a handle to itself, so a click that comes
 * after the component is gone does nothing. Opening a panel hides the side buttons and the close
 * handler shows them again, while the runway and shop buttons act through HubManager.
 */
#include "game/hub/HubUIManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubManager.h"

namespace {
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}
}  // namespace

void HubUIManager::Awake() {
  engine::Handle<HubUIManager> self(this);
  for (auto* button : {blackSmithPanelCloseButton.get(), characterUpgPanelCloseButton.get()})
    if (button) Listen(button->onClick, [self] {
        if (self) self->OnHubUpgPanelClosed();
      });
}

void HubUIManager::OpenHubPanelWithPanelState(HubPanelType type) {
  engine::Log::Warning("OpenHubPanelWithPanelState: " + std::string(EnumName(type)));
  // Everything is hidden before the requested panel is shown, so switching from one panel to the
  // other never leaves both open.
  SetActive(hubSwordBuyPanel, false);
  SetActive(hubCharacterUpgPanel, false);
  SetActive(hubSideButtons, false);
  if (type == HubPanelType::SwordBuyPanel) SetActive(hubSwordBuyPanel, true);
  if (type == HubPanelType::HubCharacterUpgradePanel) SetActive(hubCharacterUpgPanel, true);
}

void HubUIManager::OnHubUpgPanelClosed() { SetActive(hubSideButtons, true); }

// ---- runway button ----

void HubRunwayButton::Awake() {
  runwayButton = GetComponent<engine::ui::Button>();
  engine::Handle<HubRunwayButton> self(this);
  if (runwayButton) runwayButton->onClick.Add([self] {
      if (self) self->PassToRunner();
    });
}

void HubRunwayButton::OnDestroy() {
  if (runwayButton) runwayButton->onClick.Clear();
}

void HubRunwayButton::PassToRunner() {
  // Without a runner player there is nothing to return to, so the click ends here, before it is
  // tracked.
  if (!Managers::GameManager::playerControllerInstantiated) {
    engine::Log::Warning("Player controller has not been instantiated, start from corvanta scene and try again.");
    return;
  }
  StatisticsManager* stats = StatisticsManager::I();
  // Reports a count of 0 when no statistics manager exists.
  Tracker::I()->Track("hub_back_to_runway_button_click", Tracker::I()->LevelNumber(),
                      {{"hub_enter_count", stats ? stats->enteredHubCount : 0}});
  if (hubManager) hubManager->PassToRunner();
}

// ---- shop button ----

void HubShopButton::Awake() {
  engine::Handle<HubShopButton> self(this);
  if (auto* button = GetComponent<engine::ui::Button>()) Listen(button->onClick, [self] {
      if (self) self->OpenShopView();
    });
}

void HubShopButton::OpenShopView() {
  if (!viewManager || !hubManager) return;
  hubManager->JoystickActiveToggle(false);
  hubManager->HubCanvasSetActiveToggle(false);
  // Both services are optional injections, so either may be null.
  if (shopService) shopService->OpenShopPanel();
  if (adService) adService->DisableBanner();
}
