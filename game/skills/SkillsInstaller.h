#pragma once
// The skills' part of the game scene, installed right after the arena's: the central stat
// managers and the damage pipeline the arena's swords call.
#include "game/foundation/GamePart.h"

void InstallArenaSkills(GamePart& scene);
