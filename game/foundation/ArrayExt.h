#pragma once
// The array forms of the sequence helpers. They share ListExt's implementations and
// differ only where arrays have their own rules: the empty-array answer of IndexOfMax
// and the texts of the warnings.
#include "game/foundation/ListExt.h"

namespace TarnwickExtensionMethods::ArrayExt {

using ListExt::Concatenate;
using ListExt::FilterWithCondition;
using ListExt::IsAllMatchWithCondition;
using ListExt::Shuffle;

template <class R, class F>
void ForEachComponent(R&& array, F&& callback) {
  for (auto&& e : array) callback(e);
}

// An empty array is refused with an out-of-range error.
template <class R>
ElementOf<R> GetRandomElement(const R& array) {
  int i = detail::RandomIndex(array, "GetRandomElement: the array is empty");
  return *std::next(std::ranges::begin(array), i);
}

// Fewer than two elements (an empty array too) answer 0.
template <class R>
int IndexOfMax(const R& array) {
  if (std::ranges::size(array) < 2) return 0;
  return detail::IndexOfMax(array);
}

template <class R, class Pred>
int IndexOfMatchCondition(const R& array, Pred&& matchCondition) {
  return detail::IndexOfMatch(array, matchCondition);
}

template <class R, class Pred>
ElementOf<R> FindFirstMatchedCondition(const R& array, Pred&& matchCondition) {
  return detail::FindFirst(array, matchCondition,
                           "There is no element that matched with given condition, returned default value !");
}

template <class R>
std::vector<ElementOf<R>> Subset(const R& array, int startIndex, int length) {
  return detail::Subset(array, startIndex, length,
                        "startIndex should be smaller than array length! It has been set to array length to "
                        "prevent break the game.");
}

}  // namespace TarnwickExtensionMethods::ArrayExt
