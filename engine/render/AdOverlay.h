#pragma once
// What the simulated ad network has on screen, drawn over the game: a shown interstitial or
// rewarded ad as a full-screen placeholder card (its kind and a countdown to its close), a
// shown banner as a strip at the bottom. The network says what is up; this only draws it.
#include "engine/render/Letterbox.h"

namespace engine {
class World;
}

namespace engine::render {

class Font;
class QuadBatch;
class Texture;

void DrawAdOverlay(World& world, QuadBatch& batch, const Font& font, const Texture& atlas, const Letterbox& box);

}  // namespace engine::render
