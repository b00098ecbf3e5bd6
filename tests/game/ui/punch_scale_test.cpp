/*
 * Checks that a scale punch swings out and returns to a given rest scale, first through the static
 * helper and then through the component. The component records initScale from its target, or from
 * its own object when no target is set, and that is the scale it comes back to.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/ui/PunchScaleAnimation.h"
#include "game/ui/TweenHelper.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace {
using engine::Vec3;
using testing_support::ExpectNear;

class PunchScaleTest : public testing_support::WorldTest {};

TEST_F(PunchScaleTest, SecondPunchRestartsFromTheRestScale) {
  engine::Transform& tr = world.CreateObject("Sword")->transform();
  const Vec3 rest{2, 2, 2};
  TweenHelper::PunchTransformAnim(tr, rest, 0.5f, 0.5f);
  StepSeconds(0.1f);
  ASSERT_GT(tr.localScale().x, 2.1f);
  TweenHelper::PunchTransformAnim(tr, rest, 0.5f, 0.5f);
  // Checked before a frame runs: the second call itself puts the scale back to rest, and one live
  // tween shows the first was ended.
  ExpectNear(tr.localScale(), rest);
  EXPECT_EQ(engine::tween::ActiveCount(), 1);
  StepSeconds(0.1f);
  EXPECT_LE(tr.localScale().x, 3 + 1e-4f);  // one punch of 2 * 0.5, not two stacked
  // 0.1 + 0.45 s since the second punch, just past its 0.5 s.
  StepSeconds(0.45f);
  ExpectNear(tr.localScale(), rest);  // a punch added to the first would end at its half-punched scale
}

TEST_F(PunchScaleTest, ComponentPunchesItsTargetOrItsOwnObject) {
  auto* target = world.CreateObject("Bar");
  target->transform().SetLocalScale({3, 3, 3});
  auto* own = world.CreateObject("Button");
  own->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  // trToPunch has to be set inside Build, because initScale is already taken from the target when
  // Build returns.
  auto* onTarget = world.Build([&] {
    auto* p = world.CreateObject("Punch")->AddComponent<PunchScaleAnimation>();
    p->trToPunch = target;
    return p;
  });
  auto* onOwn = own->AddComponent<PunchScaleAnimation>();
  ExpectNear(onTarget->initScale, {3, 3, 3});
  ExpectNear(onOwn->initScale, {0.5f, 0.5f, 0.5f});

  onTarget->PunchScaleAnim();
  onOwn->PunchScaleAnim();
  StepSeconds(0.05f);
  EXPECT_GT(target->transform().localScale().x, 3);
  EXPECT_GT(own->transform().localScale().x, 0.5f);
  // The object that holds the component keeps its own scale when a target is set.
  ExpectNear(onTarget->transform().localScale(), {1, 1, 1});
  StepSeconds(0.1f);
  ExpectNear(target->transform().localScale(), {3, 3, 3});
  ExpectNear(own->transform().localScale(), {0.5f, 0.5f, 0.5f});
}

}  // namespace
