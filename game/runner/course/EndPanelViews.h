#pragma once
// The runner's end panels and the pass-to-hub button.
#include "game/foundation/ViewBase.h"

class WinPanelView : public ViewBase {};
class LostPanelView : public ViewBase {};
class PassToHubButtonView : public ViewBase {};
