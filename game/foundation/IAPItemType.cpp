/*
 * Turns an item type into its text name by using the enum value as an index into a fixed table.
 */
#include "game/foundation/IAPItemType.h"

#include <array>

std::string IAPItemTypeName(IAPItemType type) {
  // The order must follow the enum's numbers: MoneyPack1 is 18 and sits at index 18. A new item
  // needs its name at the matching index and a larger size. With the size raised but the name
  // forgotten, the last slot is a null pointer, which must not be turned into a std::string.
  static constexpr std::array<const char*, 26> names = {"Bundle1",     "Bundle1_WithoutNoAds",
                                                        "Bundle2",     "Bundle2_WithoutNoAds",
                                                        "Bundle3",     "Bundle4",
                                                        "Bundle5",     "Bundle5_WithoutNoAds",
                                                        "Bundle6",     "Bundle6_WithoutNoAds",
                                                        "Bundle7",     "Bundle7_WithoutNoAds",
                                                        "Bundle8",     "Bundle9",
                                                        "Bundle10",    "SkipItPack1",
                                                        "SkipItPack2", "SkipItPack3",
                                                        "MoneyPack1",  "MoneyPack2",
                                                        "MoneyPack3",  "CoinPack1",
                                                        "CoinPack2",   "CoinPack3",
                                                        "Random",      "MergeSwordOffer"};
  // A negative value becomes a huge unsigned index, so one comparison rejects both ends: 26 gives
  // "26" and -1 gives "-1".
  auto index = static_cast<std::size_t>(type);
  if (index < names.size()) return names[index];
  return std::to_string(static_cast<int>(type));
}
