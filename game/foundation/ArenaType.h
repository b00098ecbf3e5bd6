#pragma once
// The arena maps. Carried by the arena-entry signal, kept per map by the play statistics.
#include "game/foundation/EnumTable.h"

enum class ArenaType { Forest = 0, Mountain = 1, Island = 2 };

template <>
struct EnumTable<ArenaType> {
  static constexpr std::array<std::string_view, 3> names = {"Forest", "Mountain", "Island"};
};
