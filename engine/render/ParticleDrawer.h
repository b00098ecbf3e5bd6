#pragma once
// Particles of every playing particle system as soft round billboards facing the camera,
// each in its particle's colour and size (its diameter in world units).
namespace engine {
class World;
}

namespace engine::render {

class QuadBatch;
class Texture;
struct AtlasImage;
struct RenderCamera;

// Into the batch, which must already carry the camera's matrix.
void DrawParticles(World& world, const RenderCamera& camera, QuadBatch& batch, const Texture& atlas,
                   const AtlasImage& atlasImage);

}  // namespace engine::render
