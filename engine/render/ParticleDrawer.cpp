/*
 * Turns each visible particle into one quad spanned by the camera's right and up axes, textured
 * with the atlas's soft disc. Quads go in as the systems and particles are listed, without depth
 * sorting, and the last ones stay pending until the caller flushes the batch.
 */
#include "engine/render/ParticleDrawer.h"

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderCamera.h"

namespace engine::render {

void DrawParticles(World& world, const RenderCamera& camera, QuadBatch& batch, const Texture& atlas,
                   const AtlasImage& atlasImage) {
  const Vec3 right = camera.right(), up = camera.up();
  const Vec2 uv0 = atlasImage.discUv0, uv1 = atlasImage.discUv1;
  batch.SetTexture(atlas);
  for (ParticleSystem* ps : world.FindObjectsOfType<ParticleSystem>()) {
    if (!ps->isActiveAndEnabled()) continue;
    for (const Particle& p : ps->particles()) {
      if (p.size <= 0 || p.color.a <= 0) continue;
      // Half the size each way: size 2 reaches 1 unit from the centre.
      const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
      const Vec4 c(p.color.r, p.color.g, p.color.b, p.color.a);
      batch.Quad({{p.position - r - u, uv0, c},
                  {p.position - r + u, {uv0.x, uv1.y}, c},
                  {p.position + r + u, uv1, c},
                  {p.position + r - u, {uv1.x, uv0.y}, c}});
    }
  }
}

}  // namespace engine::render
