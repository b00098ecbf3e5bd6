#pragma once
// The runner's code-side templates: the swordman's swords, the road's collectable swords and
// counted obstacles, the level-end sword, floating texts and damage numbers, then the course's
// and the level end's. Registering is idempotent. Every template is coloured primitives and
// world-space text, made with the kit every runner template shares.
#include "game/runner/contracts/TemplateKit.h"

namespace runner_templates {

// Blade colours rise from wood through metals to gems with the level.
engine::Color BladeColor(int level);
// A sword standing on its point at the origin, blade up +Y: only primitives.
engine::SceneObject* SwordModel(engine::World& w, engine::SceneObject* parent, engine::Color blade, float length);
// The swordman's own sword at a level: its blade's length (its colour is BladeColor(level + 2)).
float MainSwordLength(int level);
// A level-end reward sword's model (blade and gem) under parent; returns the sword.
engine::SceneObject* LevelEndSwordMesh(engine::World& w, engine::SceneObject* parent, engine::Color blade);

void Register();

}  // namespace runner_templates
