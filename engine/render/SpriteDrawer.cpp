/*
 * Draws a world's visible sprites as unit quads placed by their transforms, farthest from the
 * camera first so that nearer ones blend over them. The quads go through the shared batch, which
 * is switched to each sprite's texture before its corners are added.
 */
#include "engine/render/SpriteDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine::render {

void DrawSprites(World& world, const RenderCamera& camera, QuadBatch& batch, const Texture& atlas,
                 const AtlasImage& atlasImage, SpriteLibrary& sprites) {
  struct Item {
    const SpriteRenderer* sprite;
    float distance;
  };
  std::vector<Item> items;
  for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>()) {
    if (!s->isActiveAndEnabled() || s->IsBeingDestroyed() || s->color.a <= 0) continue;
    items.push_back({s, Distance(s->transform().position(), camera.position)});
  }
  // Stable, so sprites at equal distances keep the world's order from frame to frame.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
  for (const Item& item : items) {
    const Texture* picture = sprites.Find(item.sprite->sprite);
    // A sprite whose picture is not found uses the atlas, with one uv for all four corners, so it
    // shows as a flat tinted quad.
    batch.SetTexture(picture ? *picture : atlas);
    const Mat4 m = item.sprite->transform().localToWorldMatrix();
    const Color c = item.sprite->color;
    const Vec4 colour(c.r, c.g, c.b, c.a);
    auto corner = [&](float x, float y) {
      // Corners run from -0.5 to 0.5, so adding 0.5 spans the whole picture: (-0.5, 0.5) maps to
      // (0, 1).
      Vec2 uv = picture ? Vec2(x + 0.5f, y + 0.5f) : atlasImage.whiteUv;
      return BatchVertex{Vec3(m * Vec4(x, y, 0, 1)), uv, colour};
    };
    batch.Quad({corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)});
  }
}

}  // namespace engine::render
