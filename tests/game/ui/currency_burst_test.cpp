/*
 * Follows currency icons from a burst to their counters: pools of inactive icons are built, an
 * emission switches icons on over one second, and each flies to its target, is switched off and
 * reports its arrival. The pools appear a second after creation, so the tests step 1.1 seconds
 * before they emit. Flights run on unscaled time, which is why they are measured with the unscaled
 * clock. Counts of active icons and of collected events show what happened.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CurrencyTextPointers.h"
#include "game/ui/HubCanvasPointerView.h"
#include "game/ui/UICurrencyCollectionAnimation.h"
#include "support/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class CurrencyBurstTest : public testing_support::UiTest {
 protected:
  engine::ui::Canvas* canvas = nullptr;
  UICurrencyCollectionAnimation* burst = nullptr;
  SceneObject *first = nullptr, *second = nullptr;
  int collected = 0;

  void SetUp() override {
    UiTest::SetUp();
    // A fixed seed makes any random part of the burst repeat from run to run.
    engine::Random::Seed(3);
    canvas = MakeCanvas();
  }
  // The pool size applies to each of the two pools, so the default gives 40 icons per currency.
  // The targets lie on opposite sides, and all references are set inside the build callback.
  UICurrencyCollectionAnimation* MakeBurst(int poolSize = 40) {
    return world.Build([&] {
      first = MakeRect("MoneyTarget", Obj(canvas), {{300, 800}});
      second = MakeRect("DiamondTarget", Obj(canvas), {{-300, 800}});
      SceneObject* spawn = MakeRect("Spawn", Obj(canvas));
      auto* b = MakeRect("Burst", Obj(canvas))->AddComponent<UICurrencyCollectionAnimation>();
      b->particleImage = "Money";
      b->secondParticleImage = "Diamond";
      b->poolSize = poolSize;
      b->targetTransform = Rt(first);
      b->secondTargetTransform = Rt(second);
      b->spawnPoint = Rt(spawn);
      b->onParticleCollected.AddListener([this] { ++collected; });
      return b;
    });
  }
  // Idle icons stay in the pool as inactive objects, so the active ones are those in flight.
  static int ActiveCount(const std::vector<engine::Handle<engine::ui::Image>>& pool) {
    int n = 0;
    for (auto& icon : pool) n += icon->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(CurrencyBurstTest, PoolsAreBuiltOnceASecondAfterCreation) {
  burst = MakeBurst();
  // The call is dropped rather than kept for later: after the pools are built, no icon is active
  // and nothing has been collected.
  burst->EmitParticlesInTime();  // too early: nothing to launch
  StepSeconds(0.9f);
  EXPECT_TRUE(burst->particlePool.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(burst->particlePool.size(), 40u);
  ASSERT_EQ(burst->secondParticlePool.size(), 40u);
  EXPECT_EQ(ActiveCount(burst->particlePool), 0);
  EXPECT_EQ(collected, 0);
  auto* icon = burst->secondParticlePool[0].get();
  EXPECT_EQ(icon->gameObject().name(), "Particle");
  EXPECT_EQ(icon->sprite(), "Diamond");
  EXPECT_FALSE(icon->raycastTarget());
  EXPECT_EQ(icon->gameObject().parent(), &burst->gameObject());
}

TEST_F(CurrencyBurstTest, IconsReachTheCounterAfterTheirFlightEvenWhilePaused) {
  burst = MakeBurst();
  StepSeconds(1.1f);
  engine::Time::SetTimeScale(0);
  // Compared at the end to show that a whole burst leaves no extra components behind.
  std::size_t objectsBefore = world.componentCount();
  burst->EmitParticlesInTime();

  // Follow every icon: the frame time it was launched and the time it came back.
  std::map<engine::ui::Image*, double> launched;
  std::vector<double> flights;
  // Five seconds at 60 frames a second, enough for one second of launches plus a flight of 2.3
  // seconds.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Step();
    double now = world.clock().unscaledTime;
    for (auto& h : burst->particlePool) {
      engine::ui::Image* icon = h.get();
      bool active = icon->gameObject().activeSelf();
      if (active && !launched.count(icon)) launched[icon] = now;
      if (!active && launched.count(icon)) {
        flights.push_back(now - launched[icon]);
        // Forgotten on landing, so an icon taken from the pool again would be timed as a new
        // flight.
        launched.erase(icon);
      }
    }
  }
  // Ten a second over one second.
  EXPECT_GE(flights.size(), 9u);
  EXPECT_LE(flights.size(), 10u);
  // Launch and landing are noticed only at frame ends, hence a tolerance of one and a half frames.
  for (double f : flights) EXPECT_NEAR(f, 2.3, 1.5 / 60);
  EXPECT_EQ(collected, static_cast<int>(flights.size()));
  EXPECT_EQ(ActiveCount(burst->secondParticlePool), 0);
  EXPECT_EQ(world.componentCount(), objectsBefore);
  // The time scale is global and would stay at zero for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(CurrencyBurstTest, OnlyTheBurstsOwnCounterBumpsAndItsScaleComesBack) {
  burst = MakeBurst();
  StepSeconds(1.1f);
  // Already grown by 0.1: each bump only brings it to 1.1 + the bump amount.
  Rt(second)->transform().SetLocalScale(Vec3(1.2f));
  burst->EmitSecondParticlesInTime();

  // The first counter starts at its resting scale, so an unchanged 1 proves that it did not grow.
  // The second starts at 0 to pick up its real peak of about 1.3, not the 1.4 that a bump of 0.2
  // on top of 1.2 would give.
  float largestFirst = 1, largestSecond = 0;
  double routineEnd = world.clock().unscaledTime + 1.0;
  // The small margin keeps rounding in the clock from adding one more frame.
  while (world.clock().unscaledTime < routineEnd + 2.51 - 1e-3) {
    Step();
    largestFirst = std::max(largestFirst, first->transform().localScale().x);
    largestSecond = std::max(largestSecond, second->transform().localScale().x);
  }
  EXPECT_EQ(largestFirst, 1);
  EXPECT_NEAR(largestSecond, 1.3f, 0.02f);
  StepSeconds(0.2f);
  EXPECT_NEAR(second->transform().localScale().x, 1.2f, 1e-4f);
  EXPECT_EQ(first->transform().localScale(), Vec3(1));
}

TEST_F(CurrencyBurstTest, AFullPoolLaunchesNoMore) {
  burst = MakeBurst(3);
  StepSeconds(1.1f);
  burst->EmitParticlesInTime();
  burst->EmitParticlesInTime();
  StepSeconds(1.2f);
  // Two emissions at ten a second ask for far more than three icons. After 1.2 seconds none has
  // finished its flight, so nothing could be reused, and the launches that found the pool empty
  // are lost: the final count is 3.
  EXPECT_EQ(ActiveCount(burst->particlePool), 3);
  StepSeconds(3);
  EXPECT_EQ(collected, 3);
}

TEST_F(CurrencyBurstTest, ArenaBurstFliesInTheHubCanvasOntoTheMarkers) {
  SceneObject* hubCanvas = MakeRect("HubCanvas", Obj(canvas), {{50, 50}});
  auto* hubView = hubCanvas->AddComponent<HubCanvasPointerView>();
  auto* spoilsMarker = MakeRect("SpoilsCounter", Obj(canvas), {{200, -400}})
                           ->AddComponent<FeedbackSystem::SpoilsOfWarUITextPointer>();
  auto* diamondMarker =
      MakeRect("DiamondCounter", Obj(canvas), {{-200, -400}})->AddComponent<DiamondTextPointer>();
  burst = MakeBurst();
  // The arena settings are made before the second is over, in time for the pools to be built under
  // the hub canvas.
  burst->isArena = true;
  burst->hubCanvasPointerView = hubView;
  burst->spoilsOfWarUITextPointer = spoilsMarker;
  burst->diamondTextPointer = diamondMarker;
  StepSeconds(1.1f);
  EXPECT_EQ(first->parent(), hubCanvas);
  EXPECT_EQ(second->parent(), hubCanvas);
  // World positions are compared because target and marker have different parents, and the hub
  // canvas is offset by 50 in both directions.
  testing_support::ExpectNear(first->transform().position(), spoilsMarker->transform().position(), 1e-3f);
  testing_support::ExpectNear(second->transform().position(), diamondMarker->transform().position(), 1e-3f);
  EXPECT_EQ(burst->particlePool[0]->gameObject().parent(), hubCanvas);
}

}  // namespace
