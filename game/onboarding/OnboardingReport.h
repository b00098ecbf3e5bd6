#pragma once
// The `onboarding` object of the headless report (null without the tour): `step` (the current
// step's class name), `steps` (each stored step's save key, "OnboardingManager_" and its class
// name, with its stored status, "Init" or "Completed"), `caption` (the tour's text while it is
// faded in, else null) and `camera` (the id of the live camera view). It reads the store, so
// the game snapshots it before the store closes.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

void FillOnboardingReport(engine::World& world, nlohmann::json& report);
