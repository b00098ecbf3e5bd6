#pragma once
// What every panel's reward buttons are made with: a rewarded button on an existing button
// object (its placement id is the object's name) and the pair of an ad claim and a ticket claim
// side by side, which puts the right one in front.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class HubManager;

namespace engine {
class World;
}

namespace reward_kit {

// A child (at any depth, inactive ones included) by name.
engine::SceneObject* FindChild(engine::SceneObject* root, const std::string& name);

// The button's ticket picture is its child named "SkipItImage", where it has one.
template <class B>
B* AddButton(engine::SceneObject* obj, AdIntegration::SkipItButtonInteractType type) {
  if (!obj) return nullptr;
  auto* button = obj->AddComponent<B>();
  button->rwID = obj->name();
  button->skipItInteractType = type;
  if (engine::SceneObject* image = FindChild(obj, "SkipItImage")) button->skipImage = image->GetComponent<engine::ui::Image>();
  return button;
}

// An ad claim and a ticket claim under one parent become one pair: the ticket claim leads
// while a ticket is held, the ad claim takes over at the consecutive ticket limit until the
// next hub entry (hub may be null). Each gets the small tab that brings it to the front.
void PairClaims(engine::World& world, AdIntegration::RewardedAdButtonBase* ad, AdIntegration::RewardedAdButtonBase* ticket,
                HubManager* hub);

}  // namespace reward_kit
