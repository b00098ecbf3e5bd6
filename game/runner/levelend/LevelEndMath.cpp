#include "game/runner/levelend/LevelEndMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace level_end {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int RowAmount(float globalMultiplier, float localMultiplier, int value) {
  const float product = globalMultiplier * localMultiplier * static_cast<float>(value);
  return RoundHalfEven(product);
}

int ArgumentOutOfControl(int value, int count) { return value < count ? value : count - 1; }

std::vector<CursorData> SortedZones(std::vector<CursorData> zones) {
  std::stable_sort(zones.begin(), zones.end(),
                   [](const CursorData& a, const CursorData& b) { return a.multiplier > b.multiplier; });
  return zones;
}

int FindZone(const std::vector<CursorData>& sorted, float offset) {
  const float d = std::fabs(offset);
  for (std::size_t i = 0; i < sorted.size(); ++i)
    if (sorted[i].maxDistance >= d) return static_cast<int>(i);
  return -1;
}

float DollarInLevel(float moneyInLevel, int minMoneyRwAmount) {
  return moneyInLevel < static_cast<float>(minMoneyRwAmount) ? static_cast<float>(minMoneyRwAmount) : moneyInLevel;
}

std::string PlainNumber(float value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value));
  std::string text = buf;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string PlusAmountText(float amount) { return "+" + PlainNumber(amount); }

}  // namespace level_end
