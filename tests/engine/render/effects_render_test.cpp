// World effects: particles drawn as coloured billboards where the particle model put
// them, and world-space sprites on their objects' planes.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"

namespace render_test {
namespace {

class EffectsRenderTest : public RenderTest {
 protected:
  // The emitter sits six units straight ahead of the camera, so whatever it shows lands on the
  // middle pixel that the test reads. The settings are filled in inside the callback passed to
  // Build, and the component comes back through it.
  engine::ParticleSystem* Burst(engine::Color colour) {
    auto* obj = world.CreateObject("Effect");
    auto cam = renderer().camera();
    obj->transform().SetPosition(cam.position + cam.forward() * 6.0f);
    return world.Build([&] {
      auto* ps = obj->AddComponent<engine::ParticleSystem>();
      ps->settings.startSize = 1.5f;
      // With no speed the particles stay where they were emitted instead of drifting off the
      // sampled pixel.
      ps->settings.startSpeed = 0;
      ps->settings.startLifetime = 2;
      ps->settings.startColor = colour;
      // A zero rate leaves the burst of twenty as the only source of particles.
      ps->settings.emission.rateOverTime = 0;
      ps->settings.emission.burstCount = 20;
      return ps;
    });
  }
};

TEST_F(EffectsRenderTest, LiveParticlesShowInTheirColourAndDeadOnesAreGone) {
  auto* ps = Burst(engine::Color::Magenta());
  Step();
  // A fatal check, because the pixel comparisons say nothing about drawing if no particle is
  // alive.
  ASSERT_GT(ps->particleCount(), 0);
  auto img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), {255, 0, 255}, 8))
      << PixelAt(img, kWidth / 2, kHeight / 2);
  // No step runs between this call and the next draw, so the particles have to vanish at once
  // rather than by growing old.
  ps->Stop(true);
  img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), ToRgb(renderer().background)));
}

TEST_F(EffectsRenderTest, SpritesShowInTheirColourOnTheirPlaneAndDisabledOnesDoNot) {
  auto cam = renderer().camera();
  auto* obj = world.CreateObject("Marker");
  obj->transform().SetPosition(cam.position + cam.forward() * 5.0f);
  obj->transform().SetRotation(cam.rotation);
  obj->transform().SetLocalScale(engine::Vec3(2));
  auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
  sprite->color = {0, 1, 0, 0.5f};
  auto img = Draw(Box());
  const Rgb sky = ToRgb(renderer().background);
  // Half alpha mixes green and sky equally: a sky green of 101 would give (101 + 255) / 2 = 178,
  // while red and blue halve. The tolerance of 3 absorbs integer division and rounding.
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), {sky.r / 2, (sky.g + 255) / 2, sky.b / 2}, 3))
      << PixelAt(img, kWidth / 2, kHeight / 2);
  // Turned edge-on to the camera it has no area to show.
  obj->transform().SetRotation(cam.rotation * engine::Euler(0, 90, 0));
  EXPECT_TRUE(Near(PixelAt(Draw(Box()), kWidth / 2, kHeight / 2), sky));
  obj->transform().SetRotation(cam.rotation);
  // The sprite faces the camera again by now, so only the disabled component can explain its
  // absence.
  sprite->SetEnabled(false);
  EXPECT_TRUE(Near(PixelAt(Draw(Box()), kWidth / 2, kHeight / 2), sky));
}

}  // namespace
}  // namespace render_test
