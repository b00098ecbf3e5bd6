#pragma once
// The runner's start-screen upgrade buttons, end-screen upgrades and the stats view.
#include "game/foundation/ViewBase.h"

class IncrementalStartView : public ViewBase {};
class IncrementalEndView : public ViewBase {};
class SwordManStatsView : public ViewBase {};
