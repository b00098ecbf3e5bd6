#pragma once
// The store's confirmation card of a purchase that waits for the player, drawn over
// everything (ads included): the product, its price, BUY and CANCEL where the store takes
// presses for them (AppStore::kBuyButton, kCancelButton). The store says what is up; this
// only draws it.
#include "engine/render/Letterbox.h"

namespace engine {
class World;
}

namespace engine::render {

class Font;
class QuadBatch;
class Texture;

void DrawStoreOverlay(World& world, QuadBatch& batch, const Font& font, const Texture& atlas, const Letterbox& box);

}  // namespace engine::render
