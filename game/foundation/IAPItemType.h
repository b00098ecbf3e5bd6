#pragma once
// The offer and shop items. A value's name is also the save key of its taken flag, so
// names must never change.
#include <string>

enum class IAPItemType {
  Bundle1 = 0,
  Bundle1_WithoutNoAds = 1,
  Bundle2 = 2,
  Bundle2_WithoutNoAds = 3,
  Bundle3 = 4,
  Bundle4 = 5,
  Bundle5 = 6,
  Bundle5_WithoutNoAds = 7,
  Bundle6 = 8,
  Bundle6_WithoutNoAds = 9,
  Bundle7 = 10,
  Bundle7_WithoutNoAds = 11,
  Bundle8 = 12,
  Bundle9 = 13,
  Bundle10 = 14,
  SkipItPack1 = 15,
  SkipItPack2 = 16,
  SkipItPack3 = 17,
  MoneyPack1 = 18,
  MoneyPack2 = 19,
  MoneyPack3 = 20,
  CoinPack1 = 21,
  CoinPack2 = 22,
  CoinPack3 = 23,
  Random = 24,
  MergeSwordOffer = 25,
};

// "Bundle1", "SkipItPack2"...; a value outside the enumeration reads as its number.
std::string IAPItemTypeName(IAPItemType type);
