#pragma once
// The level end's arithmetic, kept apart from the components so each rule is one table:
// amounts shown or paid as integers come from single-precision products rounded to the
// nearest integer with halves to even; the reward bar's zones are nested half-widths
// around its centre, the highest multiplier innermost.
#include <string>
#include <vector>

#include "engine/core/Math.h"

// One multiplier zone of a reward bar (the arena's bar uses it too).
struct CursorData {
  float multiplier = 1;
  float maxDistance = 0;  // the zone covers every |offset| <= maxDistance
};

namespace level_end {

// Nearest integer, halves to even (12.5 -> 12, 13.5 -> 14), of a single-precision value.
int RoundHalfEven(float value);
// global x local x value, each step in single precision, then rounded.
int RowAmount(float globalMultiplier, float localMultiplier, int value);
// The index itself while it is below count, else count - 1 (an empty list gives -1).
int ArgumentOutOfControl(int value, int count);
// Sorted highest multiplier first; a stable sort keeps equal multipliers in their order.
std::vector<CursorData> SortedZones(std::vector<CursorData> zones);
// The first sorted zone whose half-width covers |offset|; -1 when none does.
int FindZone(const std::vector<CursorData>& sorted, float offset);
// What the bar offers for the level's money: at least the remote minimum.
float DollarInLevel(float moneyInLevel, int minMoneyRwAmount);
// "+" and the amount as a plain decimal number: 187.5 -> "+187.5", 100 -> "+100".
std::string PlusAmountText(float amount);
// A plain decimal number with no trailing zeros.
std::string PlainNumber(float value);

// A reward bar's cursor swings on the arc through its left, middle and right points (x, y).
// The arc's centre: that of the circle through the three (the middle point when they are in a line).
engine::Vec3 ArcCentre(engine::Vec3 left, engine::Vec3 middle, engine::Vec3 right);
// The point at t (0 left, 1 right) of the arc from centre + leftVector to centre + rightVector.
engine::Vec3 PointOnArc(engine::Vec3 centre, engine::Vec3 leftVector, engine::Vec3 rightVector, float t);
// The z rotation in degrees that points a cursor at p away from the centre.
float OutwardDegrees(engine::Vec3 centre, engine::Vec3 p);

}  // namespace level_end
