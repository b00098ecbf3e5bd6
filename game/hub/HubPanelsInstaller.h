#pragma once
// The hub's two shop panels, installed by the hub's installer once its canvas stands:
// - creates the hero upgrade manager with its five stat lines (assets Arena*UpgradeSO), the
//   arena sword manager, the blacksmith panel with one row per entry of BlackSmithRows (its
//   swords from ArenaSwordData) and the hero upgrade panel, both hidden under the hub canvas;
// - registers the sword model templates the rows' swords name (the hub character wears one);
// - binds the two managers (also as IHubStatUpgrades and IArenaSwordState) and the two panels
//   (also in the view manager; their objects and close buttons by the ids below) in the
//   container. The panels reach the hub character and the area highlights through the
//   interfaces of HubPanelSeams.h, bound by the hub's own installer.
#include "engine/core/SceneObject.h"
#include "game/foundation/GamePart.h"
#include "game/hub/ArenaSwordData.h"

// The panels' objects and close buttons, bound by these ids as engine::SceneObject and
// engine::ui::Button, for the hub's panel switch.
namespace HubPanelBindings {
inline constexpr const char* kSwordBuyPanel = "hubSwordBuyPanel";
inline constexpr const char* kCharacterUpgPanel = "hubCharacterUpgPanel";
inline constexpr const char* kBlackSmithPanelCloseButton = "blackSmithPanelCloseButton";
inline constexpr const char* kCharacterUpgPanelCloseButton = "characterUpgPanelCloseButton";
}  // namespace HubPanelBindings

class HubUpgradeManager;
class ArenaSwordProgressionManager;

struct HubPanels {
  HubUpgradeManager* hubUpgradeManager = nullptr;
  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;
};

// Content is the blacksmith's swords and rows (the shipped ones by default).
HubPanels InstallHubPanels(GamePart& scene, engine::SceneObject* hubCanvas,
                           const BlackSmithContent& content = BlackSmithContent::Shipped());

// Script names of a row's buttons: the sword id without its spaces, then the part.
std::string SwordRowName(const std::string& arenaSwordId, const char* part);
