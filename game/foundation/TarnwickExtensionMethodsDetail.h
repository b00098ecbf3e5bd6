#pragma once
// Pieces shared by the extension helpers.
#include <ranges>

#include "engine/core/Handle.h"

namespace TarnwickExtensionMethods {

template <class R>
using ElementOf = std::ranges::range_value_t<R>;

namespace detail {

// Lists of engine things hold raw pointers or weak handles; both read as a pointer
// that may be null.
template <class T>
T* PointerOf(T* p) {
  return p;
}
template <class T>
T* PointerOf(const engine::Handle<T>& h) {
  return h.get();
}

}  // namespace detail
}  // namespace TarnwickExtensionMethods
