#pragma once
// Flies one icon of a collected item from its place in the world into its counter on the
// canvas, on unscaled time: it grows in, moves onto the counter marker, punches there and is
// removed 0.7 s after it appeared.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"

class CurrencyTextPointer;
class DiamondTextPointer;
namespace FeedbackSystem {
class SpoilsOfWarUITextPointer;
}

namespace UIFeedbackSystem {

enum class ItemType { SpoilOfWar = 0, Diamond = 1, Currency = 2 };

struct ItemClass {
  ItemType type = ItemType::Currency;
  engine::TemplateRef icon;  // an interface object with a rectangle
};

class UIFeedbackManager : public engine::Component, public engine::di::Injectable {
 public:
  // From the dependency-injection container.
  FeedbackSystem::SpoilsOfWarUITextPointer* spoilsOfWarUITextPointer = nullptr;
  DiamondTextPointer* diamondTextPointer = nullptr;
  CurrencyTextPointer* currencyTextPointer = nullptr;
  std::vector<ItemClass> itemList;

  // An undefined item type throws std::out_of_range naming "itemType"; a type without a
  // template shows nothing.
  void SpawnItem(engine::Vec3 spawnPosition, ItemType itemType);

  void Inject(engine::di::Injector& in) override;
};

}  // namespace UIFeedbackSystem
