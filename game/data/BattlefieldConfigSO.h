#pragma once
// The data asset of one arena battlefield and the styles of its map.
#include <string>

#include "game/data/AssetTypes.h"
#include "game/foundation/ArenaType.h"
#include "game/foundation/EnumTable.h"

// Remote configuration names the style of a map by these names.
enum class MapStyle { Default = 0, v2 = 1, v3 = 2 };

template <>
struct EnumTable<MapStyle> {
  static constexpr std::array<std::string_view, 3> names = {"Default", "v2", "v3"};
};

struct BattlefieldConfigSO {
  std::string battleFieldTitle;  // also the map name in analytics and the prefix of the boss flag
  TemplateName battlefieldPrefab;
  SpriteName battlefieldGateSprite;
  SpriteName bossSprite;
  ArenaType arenaType = ArenaType::Forest;
  MapStyle mapStyle = MapStyle::Default;
};
