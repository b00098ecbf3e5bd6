/*
 * Runs the blacksmith panel as a whole while its rows look after themselves. It gathers the rows
 * and equip buttons once, then on each opening places the scroll page, marks the equipped sword,
 * reloads the rows and puts the hub character in its sword-holding preview. Closing reverses the
 * character's part and has the hub highlight checked again. The row list is shared by these steps,
 * so it must be filled before they run.
 */
#include "game/hub/BlackSmithPanelView.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/ArenaSwordUpgradeButton.h"

namespace tween = engine::tween;

namespace {
// Where the content rests first: far down the list, so the first opening shows it all go by.
constexpr float kFirstOpeningPos = 2125;
// How far the page moves for each block further down the list.
constexpr float kBlockHeight = 275;
}  // namespace

void BlackSmithPanelView::Inject(engine::di::Injector& in) {
  in.OptionalField(areaHighlightHandler);
  in.OptionalField(hubCharacterController);
  in.OptionalField(arenaSwordProgressionManager);
}

void BlackSmithPanelView::Awake() {
  // Both lists are emptied first, so entries placed there earlier are not kept twice.
  allSelectionButtons.clear();
  for (auto* s : gameObject().GetComponentsInChildren<ArenaSwordSelectionButton>(true)) allSelectionButtons.emplace_back(s);
  allSwordUpgradeButtons.clear();
  for (auto* r : gameObject().GetComponentsInChildren<ArenaSwordUpgradeButton>(true)) allSwordUpgradeButtons.emplace_back(r);
  if (engine::ui::Button* close = closeButton.get()) closeListener_ = close->onClick.Add([this] { Hide(); });
}

void BlackSmithPanelView::Start() {
  // Connects the buttons of each row; a row that was already set up ignores the call.
  for (auto& row : allSwordUpgradeButtons)
    if (row) row->SetInitials();
}

void BlackSmithPanelView::OnDestroy() {
  // A row may be destroyed before the panel, so each handle is tested before use.
  for (auto& row : allSwordUpgradeButtons)
    if (row) row->RemoveListeners();
  if (engine::ui::Button* close = closeButton.get()) close->onClick.Remove(closeListener_);
}

// The preview, the sword in the hand and the holding pose set here are each undone in OnDisable; a
// change to one side needs its match on the other.
void BlackSmithPanelView::OnEnable() {
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
  SetScrollPagePosition();
  SetBlackSmithItemsSelectedStatus();
  LoadAllArenaSwordUpgrades();
  if (hubCharacterController) hubCharacterController->PreviewModeEnabled(true);
  if (arenaSwordProgressionManager) arenaSwordProgressionManager->SetShowingSwordPlace(false);
  if (hubCharacterController) hubCharacterController->SetAnimationState(HubCharacterAnimState::HoldingSwordIdle);
}

void BlackSmithPanelView::OnDisable() {
  if (hubCharacterController) hubCharacterController->PreviewModeEnabled(false);
  // Claims made while the panel was open can change which swords deserve a highlight, so it is
  // checked on closing.
  if (areaHighlightHandler) areaHighlightHandler->CheckArenaSwordHighlightStatusOnHub();
  if (arenaSwordProgressionManager) arenaSwordProgressionManager->SetShowingSwordPlace(true);
  if (hubCharacterController) hubCharacterController->SetAnimationState(HubCharacterAnimState::NormalIdle);
}

void BlackSmithPanelView::SetScrollPagePosition() {
  engine::SceneObject* page = scrollPage.get();
  if (!page) return;
  engine::Transform& t = page->transform();
  // A scroll left from the last opening would keep moving the page against the position set below.
  tween::Kill(&t);
  auto placeAt = [&t](float y) {
    const engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, y, p.z});
  };
  if (!SaveManager::LoadValue<bool>(Keys::IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE, false)) {
    // Saved before the scroll starts, so closing the panel halfway still counts as having seen it.
    SaveManager::SaveValue<bool>(Keys::IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE, true);
    placeAt(kFirstOpeningPos);
    tween::DOLocalMoveY(t, pageInitPos, autoScrollDuration).SetEase(tween::Ease::InOutSine).SetDelay(1);
    return;
  }
  std::vector<engine::SceneObject*> blocks;
  for (auto& row : allSwordUpgradeButtons) {
    if (!row || !row->IsLevelEndSwordShouldHighlightOnHub()) continue;
    // The block is the row's grandparent. Rows in the same block add it once, and a row without a
    // grandparent is left out.
    engine::SceneObject* parent = row->gameObject().parent();
    engine::SceneObject* block = parent ? parent->parent() : nullptr;
    if (block && std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
  }
  engine::SceneObject* highest = FindHighestSiblingIndexTransform(blocks);
  if (!highest) {
    placeAt(pageInitPos);
    return;
  }
  // A block at sibling index 3 gives pageInitPos + 825. The page glides there from wherever it
  // stands.
  const float target = pageInitPos + kBlockHeight * static_cast<float>(highest->siblingIndex());
  tween::DOLocalMoveY(t, target, 1).SetEase(tween::Ease::InOutSine).SetDelay(0.875f);
}

// Gives null for an empty list, which the caller takes as nothing to scroll to.
engine::SceneObject* BlackSmithPanelView::FindHighestSiblingIndexTransform(const std::vector<engine::SceneObject*>& list) {
  engine::SceneObject* best = nullptr;
  for (engine::SceneObject* o : list)
    if (o && (!best || o->siblingIndex() > best->siblingIndex())) best = o;
  return best;
}

void BlackSmithPanelView::SetBlackSmithItemsSelectedStatus() {
  if (!arenaSwordProgressionManager) return;
  // Equipping the stored sword again leaves the choice as it was but brings its check mark up to
  // date.
  for (auto& row : allSwordUpgradeButtons)
    if (row && arenaSwordProgressionManager->IsArenaSwordEquipped(row->arenaSwordData)) row->EquipTheSwordIfPossible();
}

void BlackSmithPanelView::SetSwordAsSelected(ArenaSwordSelectionButton* selected) {
  // Turns off the other check marks in the same pass, so at most one stays lit; a null selection
  // clears them all.
  for (auto& s : allSelectionButtons)
    if (s && s->checkMark) s->checkMark->SetActive(s.get() == selected);
}

void BlackSmithPanelView::LoadAllArenaSwordUpgrades() {
  for (auto& row : allSwordUpgradeButtons)
    if (row) row->LoadButtonState();
}
