// The level-up pickups: only the hero's own body takes one (its swords do not), once; an orb
// levels up at the touch, a chest holds the hero until its orb has risen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SkillManagerFixture.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/skills/SkillCollectController.h"

using namespace skills_test;
using namespace SkillSystem;

namespace {

class SkillPickupTest : public SkillManagerWorld {
 protected:
  ArenaCharacterController* heroBody = nullptr;
  engine::SceneObject* sword = nullptr;

  void SetUp() override {
    SkillManagerWorld::SetUp();
    Add(SkillType::DaggerSkill, SkillCategory::Skill, 3);
    engine::SceneObject* body = world.CreateObject("ArenaCharacter");
    body->transform().SetPosition({0, 0, -20});
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.6f);
    capsule->SetHeight(2.2f);
    capsule->SetCenter({0, 1.1f, 0});
    capsule->SetIsTrigger(true);
    heroBody = body->AddComponent<ArenaCharacterController>();
    sword = world.CreateObject("Sword", body);
    sword->transform().SetLocalPosition({3, 1, 0});
    auto* blade = sword->AddComponent<engine::SphereCollider>();
    blade->SetRadius(0.4f);
    blade->SetIsTrigger(true);
    context->container().Bind(heroBody);
    Step();
  }

  SkillCollectController* Pickup(bool chest) {
    engine::SceneObject* obj =
        engine::Templates::Instantiate(world, SkillCollectController::kTemplateName, nullptr, nlohmann::json{{"skillCollectID", 4}});
    obj->transform().SetPosition({0, 0, 10});
    auto* pickup = obj->GetComponent<SkillCollectController>();
    pickup->isChestEnabled = chest;  // no remote configuration in this world
    Step();
    return pickup;
  }
  void HeroAt(engine::Vec3 p) {
    heroBody->transform().SetPosition(p);
    Step(3);
  }
};

TEST_F(SkillPickupTest, AnOrbLevelsUpAtTheHerosOwnTouchOnceAndIsGone) {
  SkillCollectController* pickup = Pickup(false);
  EXPECT_TRUE(pickup->skillCollectOrb->activeSelf());
  EXPECT_FALSE(pickup->skillCollectChest->activeSelf());
  EXPECT_FALSE(pickup->skillModel->activeSelf());
  HeroAt({-3, 0, 10});  // the sword is in the orb, the body is not
  EXPECT_EQ(level->GetCurrentLevel(), 0);
  HeroAt({0, 0, 10});
  EXPECT_EQ(level->GetCurrentLevel(), 1);
  EXPECT_TRUE(panel->IsChoiceOpen());
  EXPECT_FALSE(pickup->gameObject().activeSelf());
  EXPECT_FALSE(pickup->GetComponent<engine::Collider>()->enabled());
}

TEST_F(SkillPickupTest, AChestHoldsTheHeroUntilItsOrbHasRisenThenLevelsUp) {
  SkillCollectController* pickup = Pickup(true);
  EXPECT_TRUE(pickup->skillCollectChest->activeSelf());
  EXPECT_FALSE(pickup->skillCollectOrb->activeSelf());
  HeroAt({0, 0, 10});
  EXPECT_TRUE(heroBody->isImmortal);
  EXPECT_TRUE(heroBody->isTireless);
  StepSeconds(1.0f);  // the lid, then the orb half way up
  EXPECT_EQ(level->GetCurrentLevel(), 0);
  EXPECT_TRUE(pickup->IsChestOrbRising());
  EXPECT_GT(pickup->chestOrb->transform().localPosition().y, 0.5f);
  StepSeconds(1.0f);
  EXPECT_EQ(level->GetCurrentLevel(), 1);
  EXPECT_TRUE(panel->IsChoiceOpen());
  EXPECT_FALSE(heroBody->isImmortal);
  EXPECT_FALSE(heroBody->isTireless);
  EXPECT_FALSE(pickup->gameObject().activeSelf());
  pickup->CollectChest();  // a late animation event changes nothing
  EXPECT_EQ(level->GetCurrentLevel(), 1);
}

}  // namespace
