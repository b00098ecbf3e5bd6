#pragma once
// The testers' panel and the button that opens it, built when the studio configuration
// turns the debug console on; the frame-rate display goes onto the game manager's object.
#include "game/foundation/GamePart.h"

namespace game {
void InstallTestPanel(GamePart& scene);
}
