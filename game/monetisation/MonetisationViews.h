#pragma once
// The shop and power-up views that the interface state table switches on and off.
#include "game/foundation/ViewBase.h"
#include "game/monetisation/PowerUpButtons.h"

#include "game/monetisation/ShopViews.h"
