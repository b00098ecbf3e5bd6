/*
 * Looks up scene children by name and joins two rewarded buttons under one parent into a pair.
 * PairClaims gives both buttons a tab, then puts the handler that holds them on their shared
 * parent, where RewardedAdButtonBase::SetTickedButton looks for it.
 */
#include "game/monetisation/RewardButtonKit.h"

#include "engine/core/World.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "game/ui/UiBuilder.h"

namespace reward_kit {

namespace {

// The small tab on a button of a pair that brings that button to the front; kept off the
// button's centre, where a press means the button itself.
void AddSetterTab(engine::World& world, AdIntegration::RewardedAdButtonBase* rewarded, const char* label,
                  engine::Color color) {
  engine::SceneObject* obj = &rewarded->gameObject();
  auto* tab = ui_build::Button(world, obj->name() + "Tab", obj, ui_build::Place::At({0, 1}, {40, 30}, {80, 60}), label,
                               color);
  tab->gameObject().AddComponent<AdIntegration::SiblingSetterButton>()->rwButtonBase = rewarded;
}

}  // namespace

engine::SceneObject* FindChild(engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    // Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
    // names the first in that order wins. The root's own name is not tested.
    if (auto* found = FindChild(child.get(), name)) return found;
  }
  return nullptr;
}

void PairClaims(engine::World& world, AdIntegration::RewardedAdButtonBase* ad, AdIntegration::RewardedAdButtonBase* ticket,
                HubManager* hub) {
  if (!ad || !ticket) return;
  engine::SceneObject* parent = ad->gameObject().parent();
  // Checked before anything is created, so a refused pair leaves no stray tab behind.
  if (!parent || parent != ticket->gameObject().parent()) return;
  AddSetterTab(world, ad, "AD", ui_build::kGreen);
  AddSetterTab(world, ticket, "x", ui_build::kGold);
  auto* pair = parent->AddComponent<AdIntegration::RwButtonSiblingHandler>();
  pair->hubManager = hub;
  pair->adOnlyRwButton = ad;
  pair->skipItOnlyRwButton = ticket;
}

}  // namespace reward_kit
