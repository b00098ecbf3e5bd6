#pragma once
// The `arena` object of the headless report (null outside the arena): the battlefield's title,
// the hero's state, health (and its maximum), stamina, speed and position, the enemies alive
// and killed, the battle timer in whole seconds, whether the boss fight started, the visit's
// diamonds and spoils of war, and the revives granted this visit.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

void FillArenaReport(engine::World& world, nlohmann::json& report);
