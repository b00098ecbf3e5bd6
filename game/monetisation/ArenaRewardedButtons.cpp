#include "game/monetisation/ArenaRewardedButtons.h"

#include "engine/core/World.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"

// A missing panel throws, so the base gives paid tickets back.
void ArenaReviveRewardedButton::OnRewardedFinished() {
  RewardTarget(revivePanelView.get(), "the revive panel").Revive();
}

void ArenaReviveRewardedButton::OnRewardedSkipped() {
  if (RevivePanelView* panel = revivePanelView.get()) panel->EnableCountdown();
}

void ArenaReviveRewardedButton::OnRewardedFailed() {
  if (RevivePanelView* panel = revivePanelView.get()) panel->EnableCountdown();
}

namespace {

engine::ui::Image* ChildImage(engine::SceneObject& parent, const std::string& name) {
  for (const auto& child : parent.children())
    if (child->name() == name) return child->GetComponent<engine::ui::Image>();
  return nullptr;
}

}  // namespace

void InstallArenaRewardedButtons(GamePart& scene) {
  auto* panel = scene.container.TryResolve<RevivePanelView>();
  engine::ui::Button* button = panel ? panel->reviveButton.get() : nullptr;
  if (!button) return;
  engine::SceneObject& obj = button->gameObject();
  auto* revive = obj.AddComponent<ArenaReviveRewardedButton>();
  revive->rwID = obj.name();
  revive->revivePanelView = panel;
  revive->skipImage = ChildImage(obj, obj.name() + "SkipIt");
  revive->adImage = ChildImage(obj, obj.name() + "Ad");
  // The refusal stays the panel's own: the button never hides it.
  AdIntegration::RemoteSkipItPriceTransmitter::Place(scene.world, "ArenaReviveTicketPrice",
                                                     AdIntegration::SkipItRemoteType::ArenaReviveTicketCount, {revive});
}
