/*
 * Checks the shipped currency list and the rules that ParseAssetList applies to currency assets.
 * An asset that breaks a rule makes the whole parse throw AssetError instead of being skipped.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/AssetLibrary.h"
#include "game/data/CurrencySO.h"

namespace {

using CurrencySystem::CurrencySO;

TEST(CurrencyAssets, TheShippedFiveHaveOneKindEachAndTheirOwnKeys) {
  std::vector<const CurrencySO*> shipped;
  for (const CurrencySO& so : AssetLibrary::Shipped().LoadList<CurrencySO>(GameAssets::Currencies))
    shipped.push_back(&so);
  ASSERT_EQ(shipped.size(), 5u);
  // Amounts are saved under these keys, so two currencies sharing one would overwrite each other;
  // a duplicate would leave the set smaller than five.
  std::set<std::string> keys;
  int soft = 0, hard = 0;
  for (const CurrencySO* so : shipped) {
    keys.insert(so->UniqueSaveKey);
    soft += so->CurrencyType == CurrencySystem::CurrencyType::Soft;
    hard += so->CurrencyType == CurrencySystem::CurrencyType::Hard;
  }
  EXPECT_EQ(keys.size(), 5u);
  EXPECT_EQ(soft, 4);
  EXPECT_EQ(hard, 1);
}

TEST(CurrencyAssets, AnAssetTheLookupsCannotMatchIsRefused) {
  // In order: a soft asset that also names a hard type, a hard one that names a soft type, a
  // missing save key, two assets sharing a key, and an unknown kind.
  const char* cases[] = {
      R"([{"CurrencyType": "Soft", "SoftCurrencyType": "Dollar", "HardCurrencyType": "SkipIt", "UniqueSaveKey": "a"}])",
      R"([{"CurrencyType": "Hard", "SoftCurrencyType": "Coin", "HardCurrencyType": "SkipIt", "UniqueSaveKey": "a"}])",
      R"([{"CurrencyType": "Soft", "SoftCurrencyType": "Coin"}])",
      R"([{"CurrencyType": "Soft", "SoftCurrencyType": "Coin", "UniqueSaveKey": "a"},
          {"CurrencyType": "Soft", "SoftCurrencyType": "Dollar", "UniqueSaveKey": "a"}])",
      R"([{"CurrencyType": "Paper", "UniqueSaveKey": "a"}])",
  };
  for (const char* text : cases)
    EXPECT_THROW(ParseAssetList<CurrencySO>(text, "Currencies.json"), AssetError) << text;
  // Leaving out the type field of the other kind is accepted.
  auto ok = ParseAssetList<CurrencySO>(
      R"([{"CurrencyType": "Hard", "HardCurrencyType": "SkipIt", "UniqueSaveKey": "t", "InitialAmount": 2.5}])",
      "x");
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].HardCurrencyType, CurrencySystem::HardCurrencyType::SkipIt);
  EXPECT_FLOAT_EQ(ok[0].InitialAmount, 2.5f);
}

}  // namespace
