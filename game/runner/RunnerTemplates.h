#pragma once
// The runner's code-side templates: the swordman's swords, the road's collectable swords and
// counted obstacles, the level-end sword, floating texts and damage numbers, then the course's
// and the level end's. Registering is idempotent. Every template is coloured primitives and
// world-space text, made with the kit every runner template shares.
#include "game/runner/contracts/TemplateKit.h"

namespace runner_templates {

void Register();

}  // namespace runner_templates
