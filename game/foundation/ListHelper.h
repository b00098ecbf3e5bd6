#pragma once
// List operations that take the element first (scene code written that way round).
#include "game/foundation/ListExt.h"

namespace ListHelper {

template <class T, class L>
void AddToList(const T& item, L& list) {
  TarnwickExtensionMethods::ListExt::AddIfNotExists(list, item);
}

template <class T, class L>
void RemoveFromList(const T& item, L& list) {
  TarnwickExtensionMethods::ListExt::RemoveIfExists(list, item);
}

}  // namespace ListHelper
