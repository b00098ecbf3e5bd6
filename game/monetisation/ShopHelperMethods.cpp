/*
 * Copies lists of texts and outfit configs onto shop cards by index. The three text setters share
 * Fill, which stops at the shorter list. For the outfits, allSkinIAPButtons must be filled first,
 * by UpdateSkinIAPButtonList or by hand, because SetAllSkinButtonsConfigs reads it as it stands.
 */
#include "game/monetisation/ShopHelperMethods.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/monetisation/ShopItemButtons.h"

namespace {

// Text i gets string i; a text without a string (or a string without a text) is left out.
void Fill(const ShopHelperMethods::Texts& texts, const ShopHelperMethods::Strings& strings) {
  const std::size_t n = std::min(texts.size(), strings.size());
  for (std::size_t i = 0; i < n; ++i)
    if (engine::ui::Text* t = texts[i].get()) t->SetText(strings[i]);
}

}  // namespace

void ShopHelperMethods::SetBundleTexts() {
  Fill(allBundleHeaders, allBundleHeaderStrList);
  Fill(allBundlePriceTexts, allBundlePriceStrList);
}

void ShopHelperMethods::SetSkipAdTexts() {
  Fill(allSkipAdHeaders, allSkipAdHeaderStrList);
  Fill(allSkipAdPriceTexts, allSkipAdPriceStrList);
}

void ShopHelperMethods::SetMoneyTexts() {
  Fill(allMoneyHeaders, allMoneyAdHeaderStrList);
  Fill(allMoneyAdPriceTexts, allMoneyAdPriceStrList);
}

void ShopHelperMethods::UpdateSkinIAPButtonList() {
  allSkinIAPButtons.clear();
  // Inactive cards are left out, and the order found here decides which config a card gets later.
  for (ShopCharacterButtonIAP* card : GetComponentsInChildren<ShopCharacterButtonIAP>(false)) {
    const bool listed = std::any_of(allSkinIAPButtons.begin(), allSkinIAPButtons.end(),
                                    [&](const auto& h) { return h.get() == card; });
    if (!listed) allSkinIAPButtons.emplace_back(card);
  }
}

void ShopHelperMethods::SetAllSkinButtonsConfigs() {
  if (allSkinConfigs.size() != allSkinIAPButtons.size())
    engine::Log::Warning("There must be skin button as much as skin config! Check for empty assignments.");
  if (allSkinConfigs.empty()) {
    engine::Log::Warning("allSkinConfigs couınt can not be empty!");
    return;
  }
  if (allSkinIAPButtons.empty()) {
    engine::Log::Warning("allSkinIAPButtons count can not be empty!");
    return;
  }
  // With 3 configs and 5 cards, cards 0 to 2 are set and the last two stay as they are.
  const std::size_t n = std::min(allSkinConfigs.size(), allSkinIAPButtons.size());
  for (std::size_t i = 0; i < n; ++i) {
    ShopCharacterButtonIAP* card = allSkinIAPButtons[i].get();
    // A vanished card uses up its index, so the configs after it do not shift.
    if (!card) continue;
    // The config has to be in place before the card fills itself from it.
    card->clothesConfig = allSkinConfigs[i];
    card->SetIAPButtonFromClothesConfig();
  }
}
