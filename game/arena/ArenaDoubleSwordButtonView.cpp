/*
 * Offers the hero a second sword and hands it over on claim. Show recomputes the offer through
 * SetButtonBase, Hide takes it away, and claiming acts on the hero's sword controller before
 * hiding the button. The button is a separate object from the view's root, so the offer can be
 * absent while the view itself is shown.
 */
#include "game/arena/ArenaDoubleSwordButtonView.h"

#include "engine/core/World.h"
#include "game/arena/ArenaCharacterSwordController.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/ui/UiBuilder.h"

void ArenaDoubleSwordButtonView::Show() {
  ViewBase::Show();
  SetButtonBase();
}

void ArenaDoubleSwordButtonView::Hide() {
  ViewBase::Hide();
  ButtonBaseEnabled(false);
}

void ArenaDoubleSwordButtonView::SetButtonBase() {
  // Hidden first, so a missing sword controller, missing statistics or a failed condition leaves
  // no stale offer. With enteredArenaCount 0 the button stays off; from 1 it can appear.
  ButtonBaseEnabled(false);
  const auto* swords = arenaCharacterSwordController.get();
  const auto* stats = StatisticsManager::Find();
  if (!SaveManager::LoadValue("doubleSwordPurchased", false) && swords && !swords->IsDoubleSwordActive() && stats &&
      stats->enteredArenaCount > 0)
    ButtonBaseEnabled(true);
}

void ArenaDoubleSwordButtonView::ButtonBaseEnabled(bool state) {
  if (auto* b = buttonBase.get(); b && b->activeSelf() != state) b->SetActive(state);
}

void ArenaDoubleSwordButtonView::DoubleHandClaimButton() {
  if (auto* swords = arenaCharacterSwordController.get()) swords->SecondSwordEnabled();
  ButtonBaseEnabled(false);
}

ArenaDoubleSwordButtonView& InstallArenaDoubleSwordButton(GamePart& scene, ArenaCharacterSwordController* swords) {
  using ui_build::Place;
  engine::World& w = scene.world;
  auto* canvas = ui_build::Canvas(w, "ArenaDoubleSwordCanvas", 23);
  auto* root = ui_build::Rect(w, "ArenaDoubleSwordButtonView", &canvas->gameObject(), Place::Stretch());
  auto* view = root->AddComponent<ArenaDoubleSwordButtonView>();
  view->arenaCharacterSwordController = swords;
  auto* button = ui_build::Button(w, "ArenaDoubleSwordButton", root, Place::At({1, 0.5f}, {-140, 120}, {230, 150}),
                                  "2 SWORDS", ui_build::kBlue);
  view->buttonBase = &button->gameObject();
  // The root is switched off before the view is bound, so the view starts out inactive.
  root->SetActive(false);
  scene.container.Bind(view);
  return *view;
}
