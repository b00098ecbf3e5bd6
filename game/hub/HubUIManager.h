#pragma once
// The hub's three small interface pieces:
// - HubUIManager opens one hub panel at a time (the side buttons step aside while one is
//   open) and brings the side buttons back when a panel's close button is pressed;
// - HubRunwayButton passes back to the runner, once a runner player exists;
// - HubShopButton opens the shop over the hub (joystick and hub canvas hidden; the shop's
//   closing brings them back).
#include "game/foundation/ComponentStatus.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/foundation/EnumTable.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/ViewBase.h"

class HubManager;
class ViewManager;

enum class HubPanelType { SwordBuyPanel = 0, HubCharacterUpgradePanel = 1 };

template <>
struct EnumTable<HubPanelType> {
  static constexpr std::array<std::string_view, 2> names = {"SwordBuyPanel", "HubCharacterUpgradePanel"};
};

class HubUIManager : public engine::Component {
 public:
  ComponentStatus componentStatus = ComponentStatus::Development;
  engine::Handle<engine::SceneObject> hubCanvas;
  engine::Handle<engine::SceneObject> hubSwordBuyPanel;
  engine::Handle<engine::SceneObject> hubCharacterUpgPanel;
  engine::Handle<engine::ui::Button> blackSmithPanelCloseButton;
  engine::Handle<engine::ui::Button> characterUpgPanelCloseButton;
  engine::Handle<engine::SceneObject> hubSideButtons;

  void OpenHubPanelWithPanelState(HubPanelType type);
  void OnHubUpgPanelClosed();

  void Awake() override;
};

class HubRunwayButton : public engine::Component {
 public:
  engine::Handle<HubManager> hubManager;
  engine::Handle<engine::ui::Button> runwayButton;

  void PassToRunner();

  void Awake() override;
  void OnDestroy() override;
};

class HubShopButton : public ViewBase, public engine::di::Injectable {
 public:
  ViewManager* viewManager = nullptr;
  engine::Handle<HubManager> hubManager;
  IShopService* shopService = nullptr;  // from the container: shows the shop panel
  IAdService* adService = nullptr;      // from the container: the banner steps aside

  void AssignViewManager(ViewManager* manager) {
    if (manager) viewManager = manager;
  }
  void OpenShopView();

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(shopService);
    in.OptionalField(adService);
  }
  void Awake() override;
};
