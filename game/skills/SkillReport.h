#pragma once
// The skills' fields of the report's `arena` object (left alone when it is null): playerLevel
// (the arena level counted from 1, as the panel shows it), skills (the owned ones in the order
// they were opened: type, name and level counted from 1) and skillOffer (the open choice's
// skills with the level each will reach, null while no choice is open).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

void FillSkillReport(engine::World& world, nlohmann::json& arena);
