#pragma once
// The arena's physics layers. The hero's own swords never touch the hero's collider (the hero
// also carries the arena hit contract), so the two layers ignore each other.
namespace ArenaLayers {
inline constexpr int kArenaHero = 14;
inline constexpr int kArenaSword = 15;
// Names the layers and separates the hero from its swords; safe to call more than once.
void Register();
}  // namespace ArenaLayers
