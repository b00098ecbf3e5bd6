/*
 * Pure functions turn multipliers, offsets and positions into level-end amounts, bar zones and
 * cursor placement. FindZone depends on the order SortedZones produces, and PointOnArc and
 * OutwardDegrees take the centre that ArcCentre computes. No state is kept between calls.
 */
#include "game/runner/levelend/LevelEndMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace level_end {

// nearbyint follows the current rounding mode, which is half to even by default; std::round would
// turn 12.5 into 13.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int RowAmount(float globalMultiplier, float localMultiplier, int value) {
  const float product = globalMultiplier * localMultiplier * static_cast<float>(value);
  return RoundHalfEven(product);
}

// Only the upper end is limited: index 5 of 3 gives 2, while a negative index passes through
// unchanged.
int ArgumentOutOfControl(int value, int count) { return value < count ? value : count - 1; }

std::vector<CursorData> SortedZones(std::vector<CursorData> zones) {
  std::stable_sort(zones.begin(), zones.end(),
                   [](const CursorData& a, const CursorData& b) { return a.multiplier > b.multiplier; });
  return zones;
}

// With nested zones the first match is the narrowest: half-widths 1, 2, 3 and offset -1.5 give
// index 1.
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
  // The point stops the loop above from eating whole digits: "100.000" becomes "100.", then "100".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string PlusAmountText(float amount) { return "+" + PlainNumber(amount); }

engine::Vec3 ArcCentre(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
  const float d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::fabs(d) < 1e-6f) return {b.x, b.y, 0};
  const float a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0};
}

engine::Vec3 PointOnArc(engine::Vec3 centre, engine::Vec3 leftVector, engine::Vec3 rightVector, float t) {
  const float la = std::atan2(leftVector.y, leftVector.x);
  const float ra = std::atan2(rightVector.y, rightVector.x);
  const float pi = glm::pi<float>();
  // Wrapping takes the short way round: from 170 to -170 degrees the raw -340 becomes +20.
  float delta = ra - la;
  while (delta > pi) delta -= 2 * pi;
  while (delta < -pi) delta += 2 * pi;
  const float lr = glm::length(leftVector), rr = glm::length(rightVector);
  const float r = lr + (rr - lr) * t;
  const float angle = la + delta * t;
  return centre + engine::Vec3(std::cos(angle) * r, std::sin(angle) * r, 0);
}

float OutwardDegrees(engine::Vec3 centre, engine::Vec3 p) {
  const engine::Vec3 up = p - centre;
  if (glm::length(up) < 0.00001f) return 0;
  // Measured from +y, counter-clockwise positive, so a point straight to the right gives -90.
  return glm::degrees(std::atan2(-up.x, up.y));
}

}  // namespace level_end
