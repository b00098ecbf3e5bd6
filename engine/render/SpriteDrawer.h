#pragma once
// World-space sprites: each SpriteRenderer as a 1 x 1 quad on its object's XY plane
// (placed, turned and scaled by its transform, seen from -Z like a quad), in its colour,
// with its picture when one exists. Drawn blended, farthest first.
namespace engine {
class World;
}

namespace engine::render {

class QuadBatch;
class SpriteLibrary;
class Texture;
struct AtlasImage;
struct RenderCamera;

// Into the batch, which must already carry the camera's matrix.
void DrawSprites(World& world, const RenderCamera& camera, QuadBatch& batch, const Texture& atlas,
                 const AtlasImage& atlasImage, SpriteLibrary& sprites);

}  // namespace engine::render
