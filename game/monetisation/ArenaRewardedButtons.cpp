/*
 * Joins finished ads and paid tickets to their rewards on the arena's revive, double-sword and
 * skill re-roll buttons. InstallArenaRewardedButtons adds the components to buttons of views
 * resolved from the container, so those views must be bound before it runs. After that the base
 * class reports the outcome, and the overrides here pass it to a view held in a handle or found
 * among the parents. The revive button also handles its own presses, because the panel's countdown
 * must run again when no answer will come.
 */
#include "game/monetisation/ArenaRewardedButtons.h"

#include "engine/core/World.h"
#include "engine/services/Ads.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardButtonKit.h"
#include "game/skills/SkillPanelLayout.h"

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

void ArenaReviveRewardedButton::Awake() {
  // Press() runs the base's OnButtonClick itself, so the flag is set before the base wakes; a
  // second listener would handle one press twice.
  dontListenTheRwOnClick = true;
  RewardedAdButtonBase::Awake();
}

// Connected after the panel's own listener (the panel is enabled before its children), so
// the countdown the panel stops at the press is started again when nothing will answer.
void ArenaReviveRewardedButton::OnEnable() {
  RewardedAdButtonBase::OnEnable();
  if (engine::ui::Button* b = button.get()) press_ = b->onClick.Connect([this] { Press(); });
}

void ArenaReviveRewardedButton::OnDisable() {
  // OnEnable connects anew at each showing, so a connection left here would make the next press
  // count twice.
  press_.Disconnect();
  RewardedAdButtonBase::OnDisable();
}

void ArenaReviveRewardedButton::Press() {
  // Asked before the click, because the click may spend the ticket. With one ticket left, a later
  // check could find none and restart the countdown although the revive was paid.
  const bool answered = HaveTicket() || world().Service<engine::services::AdNetwork>().IsRewardedAvailable();
  OnButtonClick();
  if (answered) return;
  if (RevivePanelView* panel = revivePanelView.get()) panel->EnableCountdown();
}

namespace {

engine::ui::Image* ChildImage(engine::SceneObject& parent, const std::string& name) {
  // Looks at direct children only and stops at the first match, which gives null if that child has
  // no Image.
  for (const auto& child : parent.children())
    if (child->name() == name) return child->GetComponent<engine::ui::Image>();
  return nullptr;
}

}  // namespace

void ArenaDoubleSwordRewardedButton::OnRewardedFinished() {
  if (auto* view = arenaDoubleSwordButtonView.get()) view->DoubleHandClaimButton();
}

void SkillShuffleRewardedButton::OnRewardedFinished() {
  RewardTarget(GetComponentInParent<SkillSystem::SkillPanelView>(true), "the skill panel").OpenSkillChoosePanel(nullptr);
}

void SkillShuffleRewardedButton::ResetReshuffle() {
  // The limit is reloaded first, then the button is made pressable again in case it was left
  // disabled.
  UpdateSkipItConsecutiveLimitFromRemote();
  if (auto* b = GetComponent<engine::ui::Button>()) b->SetInteractable(true);
}

namespace {

void InstallSkillShuffleButton(GamePart& scene) {
  auto* panel = scene.container.TryResolve<SkillSystem::SkillPanelView>();
  engine::SceneObject* obj = panel ? reward_kit::FindChild(&panel->gameObject(), SkillSystem::SkillPanelNames::kShuffleButton) : nullptr;
  auto* shuffle = reward_kit::AddButton<SkillShuffleRewardedButton>(
      obj, AdIntegration::SkipItButtonInteractType::TransformableBasedOnSkipItCurrency);
  // panel and obj are used unchecked from here on, so this return also has to cover a scene
  // without the skill panel or its shuffle button.
  if (!shuffle) return;
  // ResetReshuffle reloads the limit instead. Reloading at every showing would let the player
  // reopen the panel to get the ticket re-rolls back.
  shuffle->setSkipItUseLimitOnEnable = false;
  shuffle->adImage = ChildImage(*obj, obj->name() + "Ad");
  panel->skillSelectSkipItButton = shuffle;
  // After a re-roll the cover comes up once the ticket limit is reached.
  engine::Handle<SkillSystem::SkillPanelView> view(panel);
  // The listener holds a handle, not the raw pointer, so a click after the panel is destroyed does
  // nothing.
  obj->GetComponent<engine::ui::Button>()->onClick.Add([view] {
    if (auto* p = view.get()) p->CheckSkipItButtonStatus();
  });
  AdIntegration::RemoteSkipItPriceTransmitter::Place(scene.world, "SkillShuffleTicketPrice",
                                                     AdIntegration::SkipItRemoteType::ArenaSkillReshuffleTicketCount,
                                                     {shuffle});
}

}  // namespace

// The three buttons are independent: a missing view skips only its own. The revive part comes last
// and returns early, so a step added after it would not run in a scene without a revive button.
void InstallArenaRewardedButtons(GamePart& scene) {
  InstallSkillShuffleButton(scene);
  if (auto* view = scene.container.TryResolve<ArenaDoubleSwordButtonView>(); view && view->buttonBase) {
    auto* sword = view->buttonBase->AddComponent<ArenaDoubleSwordRewardedButton>();
    sword->rwID = view->buttonBase->name();
    sword->arenaDoubleSwordButtonView = view;
  }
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
