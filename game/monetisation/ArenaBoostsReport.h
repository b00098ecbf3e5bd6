#pragma once
// The `boosts` object inside the headless report's `arena` (left out when `arena` is null):
// `pickupsLeft` and `pickupsTaken` (the battlefield's free pickups still lying and those the
// hero took), `cratesLeft` (crates not touched yet), `crateOffer` and `startOffer` ("open" or
// "closed": the crate panel, the start offer panel).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

// arena: the report's `arena` value; nothing is added when it is null.
void FillArenaBoostsReport(engine::World& world, nlohmann::json& arena);
