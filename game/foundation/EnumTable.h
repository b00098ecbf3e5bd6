#pragma once
// One name table per enumeration whose values are written as text (data assets,
// analytics). Values run from 0 without gaps, so a value is its name's index.
#include <array>
#include <optional>
#include <string_view>

template <class E>
struct EnumTable;  // specialised next to each enumeration: static constexpr std::array names

template <class E>
constexpr std::string_view EnumName(E value) {
  constexpr auto& names = EnumTable<E>::names;
  auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  constexpr auto& names = EnumTable<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

template <class E>
constexpr int EnumCount() {
  return static_cast<int>(EnumTable<E>::names.size());
}
