// Patrolling breakables: labels and opening, the goblin's pay per hit, the armour stand's
// pieces and limit, the drops, and that everything is gone 3.5 s after opening.
#include "RunnerFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/course/PatrolBreakables.h"

namespace {

using testing_support::RunnerTest;

class BreakablesTest : public RunnerTest {
 protected:
  // Positions the object before its first frame, so it wakes where the test wants it. The search
  // goes through children, inactive ones included, because the breakable need not sit on the
  // template's root.
  template <class T>
  T* Make(const char* name, nlohmann::json fields, engine::Vec3 at = {30, 0, 30}) {
    auto* obj = engine::Templates::Instantiate(world, name, nullptr, fields);
    obj->transform().SetPosition(at);
    Step();
    return obj->GetComponentInChildren<T>(true);
  }
};

TEST_F(BreakablesTest, ABarrelShowsItsHealthOpensOnTheThirdHitReportsItAndBlowsApart) {
  auto* barrel = Make<PatrolBarrel>(course_templates::kPatrolBarrel, {{"health", 10}});
  auto* explosive = barrel->gameObject().GetComponent<ExplosiveObj>();
  // Handles turn false once their object is destroyed, so they are copied while the barrel is
  // whole and can still be asked at the end.
  std::vector<engine::Handle<engine::SceneObject>> staves = explosive->explosives;
  engine::Handle<engine::SceneObject> assembly(barrel->gameObject().parent()->parent()->parent());
  // Hits of 4 on 10 health leave 6, then 2; the third would give -2, but the label stops at 0.
  for (const char* label : {"6", "2", "0"}) {
    barrel->TakeDamage(4);
    EXPECT_EQ(barrel->valueText->text(), label);
  }
  EXPECT_TRUE(barrel->isOpened);
  // Three full hits of 4: the last is reported as 4, not as the 2 health that remained.
  EXPECT_EQ(runner.combo->totalDamage, 12);  // the opening hit is reported too
  EXPECT_TRUE(barrel->moneyParent->activeSelf());
  for (auto& s : staves) {
    EXPECT_EQ(s->layer(), course_debris::kDebrisLayer);
    EXPECT_FALSE(s->GetComponent<engine::Rigidbody>()->isKinematic());
  }
  StepSeconds(3.6f);
  EXPECT_FALSE(assembly);
  for (auto& s : staves) EXPECT_FALSE(s);
}

TEST_F(BreakablesTest, AGoblinCountsItsHitsAndBurstsItsMoneyWhenCaught) {
  auto* goblin = Make<PatrolGoblin>(course_templates::kPatrolGoblin, {{"health", 7}});
  for (int i = 0; i < 6; ++i) goblin->TakeDamage(1);
  EXPECT_EQ(goblin->hitCounter, 6);
  EXPECT_FALSE(goblin->isOpened);
  goblin->TakeDamage(1);
  // The hit that opens the goblin is counted too, so the counter ends equal to its 7 health.
  EXPECT_EQ(goblin->hitCounter, 7);
  EXPECT_TRUE(goblin->isOpened);
  EXPECT_TRUE(goblin->moneyParent->activeSelf());
  // Called directly, with no player near. The running state follows these two calls even though
  // the goblin is already open.
  goblin->OnGoblinTriggered();
  EXPECT_EQ(goblin->currentState, GoblinAnimStates::Run);
  EXPECT_TRUE(goblin->isRunning);
  goblin->BackToIdle();
  EXPECT_FALSE(goblin->isRunning);
}

TEST_F(BreakablesTest, AnArmourStandShedsAPieceEveryThirdHitAndKeepsItsLimitUntilItOpens) {
  struct Case {
    bool limit;
    // Pieces left out of 5, indexed by hit / 3 - 1, so hit 3 reads entry 0 and hit 12 entry 3.
    // With the limit of 2 the fourth shedding does not happen and the count stays at 2 instead of
    // falling to 1.
    std::vector<std::size_t> leftAfterHits3_6_9_12;
  };
  for (const Case& c : {Case{false, {4, 3, 2, 1}}, Case{true, {4, 3, 2, 2}}}) {
    // Health of 100 keeps the stand shut through the twelve single hits, so only the shedding rule
    // removes pieces in the loop.
    auto* stand = Make<EmptyArmorStand>(course_templates::kEmptyArmorStand,
                                        {{"health", 100}, {"pieces", 5}, {"limitExtraction", c.limit}, {"extractionLimit", 2}});
    // The stand drops entries from its own list as it sheds, so this copy is what still reaches
    // all five pieces at the end.
    std::vector<engine::Handle<engine::SceneObject>> pieces = stand->armorBreakableParts;
    for (int hit = 1; hit <= 12; ++hit) {
      stand->TakeDamage(1);
      if (hit % 3 == 0) {
        EXPECT_EQ(stand->armorBreakableParts.size(), c.leftAfterHits3_6_9_12[hit / 3 - 1]) << c.limit << " " << hit;
      } else if (hit < 3) {
        EXPECT_EQ(stand->armorBreakableParts.size(), 5u);
      }
    }
    // More than the 88 health left, so it opens, and opening releases even the pieces the limit
    // was holding back.
    stand->TakeDamage(100);
    EXPECT_TRUE(stand->isOpened);
    EXPECT_TRUE(stand->armorBreakableParts.empty());
    StepSeconds(2.05f);  // 1.5 s of flight, 0.5 s shrinking
    for (auto& p : pieces) EXPECT_FALSE(p);
  }
}

TEST_F(BreakablesTest, ChestsAndStandsSetToASwordDropItTenUnitsOn) {
  for (const char* name : {course_templates::kPatrolChest, course_templates::kEmptyArmorStand}) {
    auto* target = Make<PatrolBreakable>(name, {{"health", 2}, {"drop", "CollectableSword"}, {"swordDamage", 9}},
                                         {50, 0, 50});
    target->TakeDamage(5);
    StepSeconds(0.7f);
    CollectableSword* dropped = nullptr;
    // Other swords may exist in the world, so the dropped one is picked by its x, within 1 of the
    // target's 50. Its z is left out of the search and checked below as 50 + 10 = 60.
    for (auto* s : world.FindObjectsOfType<CollectableSword>(true))
      if (s->transform().position().x > 49 && s->transform().position().x < 51) dropped = s;
    ASSERT_NE(dropped, nullptr) << name;
    EXPECT_NEAR(dropped->transform().position().z, 60, 0.01f) << name;
    EXPECT_EQ(dropped->collectableSwordDamage, 9);
    StepSeconds(4);
    if (dropped) world.Destroy(dropped->gameObject().parent());
    Step();
  }
}

TEST_F(BreakablesTest, AChainedChestDropsItsChainAndALootBoxBlowsApart) {
  auto* chained = Make<PatrolChest>(course_templates::kPatrolChest, {{"health", 1}, {"chestType", "ChainedChest"}});
  EXPECT_FALSE(chained->lootBox->activeSelf());
  chained->TakeDamage(1);
  EXPECT_FALSE(chained->chain->activeSelf());
  auto* loot = Make<PatrolChest>(course_templates::kPatrolChest, {{"health", 1}, {"chestType", "LootBox"}}, {40, 0, 30});
  EXPECT_TRUE(loot->lootBox->activeSelf());
  // Fetched before the hit, since opening is what swaps the whole model for the broken one.
  auto* explosive = loot->lootBox->GetComponent<ExplosiveObj>();
  loot->TakeDamage(1);
  EXPECT_FALSE(explosive->originalModel->activeSelf());
  EXPECT_TRUE(explosive->brokenModel->activeSelf());
}

}  // namespace

namespace {

TEST_F(BreakablesTest, AChestTakesTheContainersColourAndWithoutOneOnlyLogs) {
  auto* chest = Make<PatrolChest>(course_templates::kPatrolChest, {});
  ASSERT_NE(chest->chestMatContainerSO, nullptr);
  chest->SetChestMaterials(ChestColor::Red);
  const Material* red = chest->chestMatContainerSO->GetMaterialWithEnum(ChestColor::Red);
  for (auto& r : chest->colorableMeshRenderers) EXPECT_EQ(r->color, red->color);
  // Only the chest's own reference is cleared. Asking for blue must then leave the renderers as
  // they were, which is why they are compared with red again.
  chest->chestMatContainerSO = nullptr;
  chest->SetChestMaterials(ChestColor::Blue);
  for (auto& r : chest->colorableMeshRenderers) EXPECT_EQ(r->color, red->color);
}

}  // namespace
