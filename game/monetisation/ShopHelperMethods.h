#pragma once
// Aids for laying out the shop: they fill the header and price texts of the bundle, ticket
// and money cards from paired string lists (index i of a list into text i), and hand the
// outfit configs to the character cards in order. Nothing in the running game calls them;
// a tool or a test does.
//
// SetAllSkinButtonsConfigs pairs cards and configs by index over the cards: a card past the
// last config keeps what it has. Without configs or without cards it warns and does nothing;
// with lists of different lengths it warns and goes on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

struct ClothesConfig;
class ShopCharacterButtonIAP;

class ShopHelperMethods : public engine::Component {
 public:
  using Texts = std::vector<engine::Handle<engine::ui::Text>>;
  using Strings = std::vector<std::string>;

  Texts allBundleHeaders;
  Strings allBundleHeaderStrList;
  Texts allBundlePriceTexts;
  Strings allBundlePriceStrList;
  Texts allSkipAdHeaders;
  Strings allSkipAdHeaderStrList;
  Texts allSkipAdPriceTexts;
  Strings allSkipAdPriceStrList;
  Texts allMoneyHeaders;
  Strings allMoneyAdHeaderStrList;
  Texts allMoneyAdPriceTexts;
  Strings allMoneyAdPriceStrList;
  std::vector<const ClothesConfig*> allSkinConfigs;
  std::vector<engine::Handle<ShopCharacterButtonIAP>> allSkinIAPButtons;

  void SetBundleTexts();
  void SetSkipAdTexts();
  void SetMoneyTexts();
  void UpdateSkinIAPButtonList();
  void SetAllSkinButtonsConfigs();
};
