#pragma once
// The arena hero's controller. For now only its presence matters: a Health on the
// hero (or below it) plays the hero's hurt sound.
#include "engine/core/Component.h"

class ArenaCharacterController : public engine::Component {};
