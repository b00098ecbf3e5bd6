#pragma once
// The runner's start-screen upgrade buttons, end-screen upgrades and the stats view.
#include "game/runner/progression/IncrementalViews.h"
#include "game/runner/progression/SwordManStatsView.h"
