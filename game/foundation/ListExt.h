#pragma once
// Small generic operations on sequences, so game code does not write the same loops
// again. Every operation takes the collection first and works on any sequence it can
// (std::vector, std::array, std::span, plain arrays); operations that add or remove
// need a growable list. ArrayExt (ArrayExt.h) shares these implementations and only
// differs where the array forms have their own rules.
//
// Random draws come from the engine's shared generator, so a seeded run repeats.
// Searches test elements in index order and stop at the first hit.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/TarnwickExtensionMethodsDetail.h"

namespace TarnwickExtensionMethods {
namespace detail {

template <class R>
int Count(const R& r) {
  return static_cast<int>(std::ranges::size(r));
}

// Index drawn uniformly in [0, count); an empty sequence is refused with `emptyMessage`.
template <class R>
int RandomIndex(const R& r, const char* emptyMessage) {
  if (std::ranges::empty(r)) throw std::out_of_range(emptyMessage);
  return engine::Random::Range(0, Count(r));
}

template <class R, class Pred>
int IndexOfMatch(const R& r, Pred&& match) {
  int i = 0;
  for (auto&& e : r) {
    if (match(e)) return i;
    ++i;
  }
  return -1;
}

template <class R, class Pred>
ElementOf<R> FindFirst(const R& r, Pred&& match, std::string_view noMatchWarning) {
  for (auto&& e : r)
    if (match(e)) return e;
  engine::Log::Warning(noMatchWarning);
  return ElementOf<R>{};
}

// The first of the largest elements; `r` must not be empty.
template <class R>
int IndexOfMax(const R& r) {
  auto first = std::ranges::begin(r);
  auto best = first;
  for (auto it = std::next(first); it != std::ranges::end(r); ++it)
    if (*best < *it) best = it;
  return static_cast<int>(std::distance(first, best));
}

// `length` elements from `startIndex`. A start at or past the end is moved to the end
// (with `startWarning`), a length running past the end is shortened to fit; negative
// values are refused.
template <class R>
std::vector<ElementOf<R>> Subset(const R& r, int startIndex, int length, std::string_view startWarning) {
  const int count = Count(r);
  if (startIndex >= count) {
    engine::Log::Warning(startWarning);
    startIndex = count;
  }
  if (startIndex < 0 || length < 0) throw std::invalid_argument("Subset: negative startIndex or length");
  length = std::min(length, count - startIndex);
  auto from = std::next(std::ranges::begin(r), startIndex);
  return std::vector<ElementOf<R>>(from, std::next(from, length));
}

}  // namespace detail

namespace ListExt {

template <class L, class T>
void AddIfNotExists(L& list, const T& item) {
  if (std::ranges::find(list, item) == std::ranges::end(list)) list.push_back(item);
}

// Removes the first equal element, if any.
template <class L, class T>
void RemoveIfExists(L& list, const T& item) {
  auto it = std::ranges::find(list, item);
  if (it != std::ranges::end(list)) list.erase(it);
}

template <class R>
bool IsEmpty(const R& list) {
  return std::ranges::empty(list);
}

template <class R>
bool IsValidIndex(const R& list, int index) {
  return index >= 0 && index < detail::Count(list);
}

template <class R>
ElementOf<R> PickRandom(const R& list) {
  int i = detail::RandomIndex(list, "Can not select a random item from an empty list !");
  return *std::next(std::ranges::begin(list), i);
}

template <class L>
ElementOf<L> RemoveRandom(L& list) {
  int i = detail::RandomIndex(list, "Can not remove a random item from an empty list !");
  auto it = std::next(std::ranges::begin(list), i);
  ElementOf<L> picked = std::move(*it);
  list.erase(it);
  return picked;
}

// Fisher-Yates from the back: for i = count-1 .. 1, swap i with j drawn in [0, i].
// Fewer than two elements draw nothing.
template <class R>
void Shuffle(R&& list) {
  auto first = std::ranges::begin(list);
  for (int i = detail::Count(list) - 1; i >= 1; --i) {
    int j = engine::Random::Range(0, i + 1);
    std::iter_swap(std::next(first, i), std::next(first, j));
  }
}

template <class R>
std::vector<ElementOf<R>> GetEvenIndexedElements(const R& list) {
  std::vector<ElementOf<R>> out;
  out.reserve((std::ranges::size(list) + 1) / 2);
  std::size_t i = 0;
  for (auto&& e : list)
    if (i++ % 2 == 0) out.push_back(e);
  return out;
}

// Index of the first largest element (by operator<); an empty list is refused.
template <class R>
int IndexOfMax(const R& list) {
  if (std::ranges::empty(list)) throw std::out_of_range("IndexOfMax: the list is empty");
  return detail::IndexOfMax(list);
}

// -1 when no element matches.
template <class R, class Pred>
int IndexOfMatchingCondition(const R& list, Pred&& match) {
  return detail::IndexOfMatch(list, match);
}

// The element type's default value (null, zero) when nothing matches.
template <class R, class Pred>
ElementOf<R> FindFirstMatchedCondition(const R& list, Pred&& matchCondition) {
  return detail::FindFirst(
      list, matchCondition,
      "There is no element that matched with the given condition. Returning default value!");
}

// True for an empty list; stops at the first element that fails.
template <class R, class Pred>
bool IsAllMatchWithCondition(const R& list, Pred&& matchCondition) {
  for (auto&& e : list)
    if (!matchCondition(e)) return false;
  return true;
}

template <class R, class Pred>
std::vector<ElementOf<R>> FilterWithCondition(const R& list, Pred&& matchCondition) {
  std::vector<ElementOf<R>> out;
  for (auto&& e : list)
    if (matchCondition(e)) out.push_back(e);
  return out;
}

template <class R>
std::vector<ElementOf<R>> Subset(const R& list, int startIndex, int length) {
  return detail::Subset(
      list, startIndex, length,
      "startIndex should be smaller than list count! It has been set to list count to prevent "
      "breaking the game.");
}

// A new list: the first list's elements, then each further list's, in argument order.
template <class R, class... Rs>
std::vector<ElementOf<R>> Concatenate(const R& list, const Rs&... lists) {
  std::vector<ElementOf<R>> out;
  out.reserve((std::ranges::size(list) + ... + std::ranges::size(lists)));
  out.insert(out.end(), std::ranges::begin(list), std::ranges::end(list));
  (out.insert(out.end(), std::ranges::begin(lists), std::ranges::end(lists)), ...);
  return out;
}

// Elements may be SceneObject pointers or handles; missing objects are skipped.
template <class R>
void SetActiveAll(const R& list, bool enable) {
  for (auto&& o : list)
    if (engine::SceneObject* obj = detail::PointerOf(o)) obj->SetActive(enable);
}

}  // namespace ListExt
}  // namespace TarnwickExtensionMethods
