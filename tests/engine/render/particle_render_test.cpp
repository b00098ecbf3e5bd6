// Particles drawn as coloured billboards where the particle model put them.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/anim/ParticleSystem.h"

namespace render_test {
namespace {

class ParticleRenderTest : public RenderTest {
 protected:
  // Emits on the camera's axis, six units ahead, which puts the particles over the centre pixel.
  // Zero speed keeps them there.
  engine::ParticleSystem* Burst(engine::Color colour) {
    auto* obj = world.CreateObject("Effect");
    auto cam = renderer().camera();
    obj->transform().SetPosition(cam.position + cam.forward() * 6.0f);
    return world.Build([&] {
      auto* ps = obj->AddComponent<engine::ParticleSystem>();
      ps->settings.startSize = 1.5f;
      ps->settings.startSpeed = 0;
      ps->settings.startLifetime = 2;
      ps->settings.startColor = colour;
      // Nothing but the burst emits, so no later particle can appear.
      ps->settings.emission.rateOverTime = 0;
      ps->settings.emission.burstCount = 20;
      return ps;
    });
  }
};

TEST_F(ParticleRenderTest, LiveParticlesShowInTheirColourAndDeadOnesAreGone) {
  auto* ps = Burst(engine::Color::Magenta());
  Step();
  // Stops the test here if nothing is alive, as the colour check would then fail for a reason
  // other than drawing.
  ASSERT_GT(ps->particleCount(), 0);
  auto img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), {255, 0, 255}, 8))
      << PixelAt(img, kWidth / 2, kHeight / 2);
  // The next draw follows without a step, so stopping with true has to empty the picture
  // immediately.
  ps->Stop(true);
  img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), ToRgb(renderer().background)));
}

}  // namespace
}  // namespace render_test
