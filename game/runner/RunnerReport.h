#pragma once
// The `runner` object of the headless report: the player's state, the distance run, the
// held swords' damages, the capacity text, the run's damage total and the combo count.
#include <nlohmann/json_fwd.hpp>

// Sets report["runner"] (null while no runner player exists).
void FillRunnerReport(nlohmann::json& report);
