#pragma once
// The level end's part of the run report: the rows built and blocks broken, whether the
// arena portal stands, and the win panel's bar (saved values are read from the store).
#include <nlohmann/json_fwd.hpp>

nlohmann::json LevelEndReport();
