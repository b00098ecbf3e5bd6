#pragma once
// The `hub` object of the headless report (null outside the hub): the character's position
// in world coordinates, the area it stands in (null when none), each charging pad's fill by
// name, coins, held spoils of war and diamonds, the equipped arena sword and the hero's stat
// levels (both null until the hub's panels are there).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

void FillHubReport(engine::World& world, nlohmann::json& report);
