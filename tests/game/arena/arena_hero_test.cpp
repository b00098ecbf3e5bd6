// The arena hero's movement and swords in the real game scene.
#include <gtest/gtest.h>

#include "ArenaVisitFixture.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "game/arena/ArenaCharacterClothController.h"
#include "game/hub/ArenaSwordData.h"
#include "game/runner/progression/ClothesController.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/HubUpgradeManager.h"

namespace {

using arena_visit::ArenaVisitTest;

// Counts the hits it takes, as an enemy would.
class Dummy : public engine::Component, public IArenaDamageable {
 public:
  // Hits and damage are kept apart, so a test can check that total equals hits times the damage of
  // one blow, whatever number of contacts a run yields.
  int hits = 0;
  int total = 0;
  void TakeDamage(int amount, bool, float, bool) override {
    ++hits;
    total += amount;
  }
  engine::Transform* GetDamageFeedbackTransform() override { return &transform(); }
};

class ArenaHeroTest : public ArenaVisitTest {
 protected:
  ArenaCharacterSwordController& Swords() { return *hero->arenaCharacterSwordController; }
  Dummy* MakeDummy(engine::Vec3 at) {
    return world->Build([&] {
      engine::SceneObject* o = world->CreateObject("Dummy");
      o->transform().SetPosition(at);
      auto* c = o->AddComponent<engine::SphereCollider>();
      c->SetRadius(0.8f);
      c->SetIsTrigger(true);
      return o->AddComponent<Dummy>();
    });
  }
  // Holds the stick pushed up by tilt for the given seconds and answers how far the hero went.
  float Push(float tilt, float seconds) {
    auto& events = world->Service<engine::ui::EventSystem>();
    // Full tilt is a drag of 150 parts in 1920 of the screen's height; a tilt of 0.5 drags 75, or
    // about 0.039. The origin is at the top left, so pushing up means subtracting from y.
    const float y = 0.6f, up = 150 * tilt / 1920;
    events.PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, y}));
    Step();
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f, y - up}));
    Step();
    // Confirms that the drag really gave the wanted tilt, so a wrong distance later points at the
    // movement and not at the stick.
    EXPECT_NEAR(arena->panels->joystick->Vertical(), tilt, 0.02f);
    StepSeconds(0.3f);  // the agent gets up to speed
    // Measured from here, after the start-up time, so that only steady walking counts.
    const float from = hero->transform().position().z;
    StepSeconds(seconds);
    const float went = hero->transform().position().z - from;
    // The stick is let go before returning, so the next push starts from rest.
    events.PointerUp(engine::Screen::FromNormalizedTopLeft({0.5f, y - up}));
    Step();
    return went;
  }
};

TEST_F(ArenaHeroTest, HalfAStickIsHalfSpeedOnTheCrowdAndFullSpeedByTransform) {
  Open();
  EnterArena();
  StartBattle();
  hero->SetTirelessStatus(true);
  auto* m = arena->arenaCharacterMovementController.get();
  const float speed = m->cachedSpeed;
  struct Case {
    MovementType mode;
    float tilt, share;
  };
  // On the crowd the tilt scales the speed, so 0.5 covers half the way. By transform, the same
  // half tilt covers the full distance: there it steers but does not slow.
  for (Case c : {Case{MovementType::NavmeshBased, 1, 1}, Case{MovementType::NavmeshBased, 0.5f, 0.5f},
                 Case{MovementType::TransformBased, 0.5f, 1}}) {
    m->movementType = c.mode;
    const float went = Push(c.tilt, 1);
    // Push ran for one second, so the distance can be compared with the speed directly, give or
    // take 8 percent.
    EXPECT_NEAR(went, speed * c.share, speed * 0.08f) << static_cast<int>(c.mode) << " tilt " << c.tilt;
  }
  // While pushed the walk plays at the tilt x 1.75 either way; released, at 1.
  EXPECT_FLOAT_EQ(m->animator->speed(), 1);
}

TEST_F(ArenaHeroTest, TheSwordHitsFromItsDataAndTheHerosStatsAndADroppedOneHitsNothing) {
  Open();
  EnterArena();
  ArenaPlayerSword* sword = Swords().currentMainSword.get();
  ASSERT_TRUE(sword && sword->GetArenaSwordData());
  auto* stats = world->FindObjectOfType<HubUpgradeManager>(true);
  // Four parts add up to one blow: the sword's own damage, the hero's base damage, the sword's
  // upgrade boost and the arena damage upgrade from the hub.
  const int expected = sword->GetArenaSwordData()->initialDamage + stats->GetCurrentBaseDamage() +
                       sword->GetArenaSwordData()->GetCurrentDmgUpgradeBoost() +
                       stats->GetUpgBoostAsIntegerByUpgID(HubUpgradeIds::ARENA_DAMAGE);
  EXPECT_EQ(sword->GetDamageValue(), expected);  // no remote multiplier: 1
  StartBattle();
  hero->SetTirelessStatus(true);
  // Set 2.5 to the side and 1.55 up from the hero's position, where the circling blade passes.
  Dummy* dummy = MakeDummy(hero->transform().position() + engine::Vec3(2.5f, 1.55f, 0));
  StepSeconds(0.5f);
  EXPECT_GE(dummy->hits, 1);
  // The number of contacts depends on timing, so each must carry the full damage instead of the
  // total being fixed.
  EXPECT_EQ(dummy->total, dummy->hits * expected);

  Swords().DropSwords();
  const int hits = dummy->hits;
  // Calls the blow by hand, so even a direct contact with a dropped sword must do nothing; waiting
  // for the physics alone might simply miss.
  sword->InflictDamage(dummy);
  StepSeconds(0.5f);
  EXPECT_EQ(dummy->hits, hits);
  EXPECT_FALSE(sword->canTakeDamage);
  Swords().ReCollectSwords();
  EXPECT_TRUE(sword->canTakeDamage);
  // Collecting the sword must put it back under its starting parent, or it would no longer turn
  // with the hero.
  EXPECT_EQ(sword->transform().parent(), &Swords().mainSwordInitialTr->transform());
}

TEST_F(ArenaHeroTest, TheSpinningSwordWearsDownAnEnemyBesideTheHeroAndItsDeathCounts) {
  Open();
  EnterArena();
  StartBattle();
  hero->SetTirelessStatus(true);
  hero->SetImmortalStatus(true);
  ArenaEnemyController* enemies = arena->GetCurrentArenaEnemyController();
  ASSERT_TRUE(enemies && !enemies->GetAllEnemiesList().empty());
  ArenaEnemyBase* enemy = enemies->GetAllEnemiesList().front();
  ASSERT_TRUE(enemy->enemyHealth);
  const float full = enemy->enemyHealth->GetMaxHealth();
  // 2.5 to the side is the distance at which the sword reached the dummy in the test above, so the
  // enemy stands in the blade's path.
  Teleport(enemy->transform().position() + engine::Vec3(2.5f, 0, 0));
  StepSeconds(0.5f);
  EXPECT_LT(enemy->enemyHealth->GetCurrentHealth(), full);
  StepSeconds(8);
  EXPECT_GE(arena->GetKilledEnemyCountOnBattleField(), 1);
}

TEST_F(ArenaHeroTest, ARemoteDamageMultiplierCountsOnlyAboveZero) {
  struct Case {
    float multiplier;
    float applied;
  };
  for (Case c : {Case{2, 2}, Case{0, 1}, Case{-3, 1}}) {
    // Served before the scene is opened, so the sword finds this case's multiplier when it is set
    // up.
    ServeRemoteConfig({{"arenaGeneralConfig", {{"arenaCharacterBaseDamageMultiplier", c.multiplier}}}});
    Open();
    EnterArena();
    ArenaPlayerSword* sword = Swords().currentMainSword.get();
    ASSERT_TRUE(sword);
    auto* stats = world->FindObjectOfType<HubUpgradeManager>(true);
    // The upgrade boosts are left out of this sum, so the check also relies on both being zero in
    // a newly opened scene.
    const int sum = sword->GetArenaSwordData()->initialDamage + stats->GetCurrentBaseDamage();
    EXPECT_FLOAT_EQ(sword->remoteDamageMultiplier, c.applied);
    // A multiplier of 2 doubles the sum, while 0 and -3 are replaced by 1, so a bad remote value
    // cannot make blows harmless or healing. The product is cut to a whole number after
    // multiplying.
    EXPECT_EQ(sword->GetDamageValue(), static_cast<int>(c.applied * static_cast<float>(sum))) << c.multiplier;
    // Each case needs its own scene, since the next configuration has to be in place before the
    // next opening.
    Close();
  }
}

TEST_F(ArenaHeroTest, TheSecondSwordComesOnceAndWhileSpinningShowsItsTrailAndTheDoublePose) {
  Open();
  EnterArena();
  StartBattle();
  ArenaCharacterSwordController& swords = Swords();
  int raised = 0;
  const auto id = SkillSystem::EventManager::SecondSwordEnabled.Add([&raised] { ++raised; });
  swords.SecondSwordEnabled();
  // The object is remembered so that the second call can be shown to keep this very sword, not to
  // swap in a new one.
  engine::SceneObject* second = swords.currentSecondSword ? &swords.currentSecondSword->gameObject() : nullptr;
  swords.SecondSwordEnabled();
  // The handler refers to a local counter, so it has to be taken off the shared event before the
  // test ends.
  SkillSystem::EventManager::SecondSwordEnabled.Remove(id);
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(&swords.currentSecondSword->gameObject(), second);
  EXPECT_TRUE(swords.IsDoubleSwordActive());
  // The query is a replaceable function that may be unset, so it is tested before it is called.
  EXPECT_TRUE(SkillSystem::EventManager::IsDoubleSwordActive && SkillSystem::EventManager::IsDoubleSwordActive());
  EXPECT_TRUE(swords.secondSwordCustomTrail->activeSelf());
  EXPECT_EQ(swords.mainSwordHolder->transform().localPosition(),
            swords.mainSwordHolderSpinningRefDouble->transform().localPosition());
  EXPECT_TRUE(hero->swordmanAC->GetBool("isDoubleSwordSpinning"));
  swords.SecondSwordDisabled();
  EXPECT_FALSE(swords.IsDoubleSwordActive());
  EXPECT_FALSE(swords.currentSecondSword);
}

TEST_F(ArenaHeroTest, TheBodySpinsInThePhysicsStepOnlyWhileSpinning) {
  Open();
  EnterArena();
  engine::Transform& body = hero->ReturnSwordmanTransform();
  StepSeconds(0.5f);
  EXPECT_NEAR(glm::angle(body.localRotation()), 0, 1e-3f);  // Idle: no spin
  StartBattle();
  const engine::Quat before = body.localRotation();
  Step();
  // The inverse of the old rotation times the new one leaves just the turn made in this step.
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * body.localRotation()));
  const float perStep = hero->GetArenaCharacterConfig().initialRotateSpeed * engine::Time::fixedDeltaTime() * 100;
  // Half the expected turn is enough: the test is about whether the body spins, not its exact
  // rate.
  EXPECT_GT(turned, perStep * 0.5f);
  // The battle was running a moment ago, so this shows that leaving the spinning state stops the
  // turn with nothing else changed.
  hero->SetCharacterState(ArenaCharacterState::Won);
  const engine::Quat still = body.localRotation();
  StepSeconds(0.2f);
  EXPECT_NEAR(glm::angle(glm::inverse(still) * body.localRotation()), 0, 1e-4f);
}

TEST_F(ArenaHeroTest, ThePathMarksItsPointsByWorldZOverTheStartToFinishLength) {
  Open();
  EnterArena();
  Battlefield* field = arena->GetCurrentBattleField();
  ASSERT_TRUE(field);
  const float length = glm::length(field->finishPoint->transform().position() - field->startPoint);
  EXPECT_FLOAT_EQ(length, 150);
  // The Forest field's side roads and skill points; its finish is never marked.
  EXPECT_EQ(arena->panels->arenaPathIndicatorView->pathElements.size(), 4u);
  hero->transform().SetPosition({0, 0, 75});
  // 75 of the 150 units gives 0.5. Standing at -15, behind the start, gives -0.1: the value is not
  // clamped to the path.
  EXPECT_FLOAT_EQ(field->GetCharacterPoint(), 0.5f);
  hero->transform().SetPosition({0, 0, -15});
  EXPECT_FLOAT_EQ(field->GetCharacterPoint(), -0.1f);
  // The indicator takes the hero's point over during a frame, so it needs a step before it can be
  // read.
  Step();
  EXPECT_FLOAT_EQ(arena->panels->arenaPathIndicatorView->GetLerpPoint(), -0.1f);
}

TEST_F(ArenaHeroTest, ACustomOutfitPastTheListLeavesTheOutfitAsItWas) {
  Open();
  EnterArena();
  ArenaCharacterClothController* cloth = hero->arenaCharacterClothController.get();
  ASSERT_TRUE(cloth && !cloth->clothes.empty());
  Clothes* worn = cloth->GetCurrentCloth();
  ASSERT_TRUE(worn);
  cloth->customClothEnabled = true;
  // The size of the list is the first index past its end, and -1 lies just before its start; both
  // must leave the worn outfit chosen and visible.
  for (int level : {static_cast<int>(cloth->clothes.size()), -1}) {
    cloth->customClothLevel = level;
    cloth->LoadCurrentCloth();
    EXPECT_EQ(cloth->GetCurrentCloth(), worn) << level;
    EXPECT_TRUE(worn->gameObject().activeSelf());
  }
  // The last valid index does change the outfit, which shows that the refusals above came from the
  // range and not from the custom setting being ignored.
  cloth->customClothLevel = static_cast<int>(cloth->clothes.size()) - 1;
  cloth->LoadCurrentCloth();
  EXPECT_EQ(cloth->GetCurrentCloth(), cloth->clothes.back().get());
}

}  // namespace
