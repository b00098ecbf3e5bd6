// The skills in the real game's Forest visit: the map's skills made at the level set-up, the
// level display with the battle, a pickup's touch opening the choice with its path marker gone,
// the manager's object off with the hero's death and on with its revive, and everything reset
// when the visit ends.
#include <gtest/gtest.h>

#include "game/arena/ArenaVisitFixture.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/skills/PlayerLevelManager.h"
#include "game/skills/SkillCollectController.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelView.h"

namespace {

using namespace arena_visit;
using namespace SkillSystem;

class SkillVisitTest : public ArenaVisitTest {
 protected:
  SkillManager* manager = nullptr;
  SkillPanelView* panel = nullptr;
  PlayerLevelManager* level = nullptr;

  void Enter() {
    Open();
    manager = world->FindObjectOfType<SkillManager>(true);
    panel = world->FindObjectOfType<SkillPanelView>(true);
    level = world->FindObjectOfType<PlayerLevelManager>(true);
    ASSERT_TRUE(manager && panel && level);
    EnterArena();
  }
  int SkillMarkers() {
    int n = 0;
    for (const auto& e : arena->panels->arenaPathIndicatorView->pathElements)
      n += e && e->GetComponent<SkillIndicator>() != nullptr;
    return n;
  }
  SkillCollectController* PickupOf(int id) {
    for (auto* p : arena->GetCurrentBattleField()->gameObject().GetComponentsInChildren<SkillCollectController>(true))
      if (p->skillCollectID == id) return p;
    return nullptr;
  }
};

TEST_F(SkillVisitTest, APickupOpensTheChoiceOverThePausedBattleAndTheVisitsEndResetsIt) {
  Enter();
  // Every skill the Forest allows (its record sets 15 of the 18 flags), none owned.
  EXPECT_EQ(manager->allSkillList.size(), 15u);
  EXPECT_TRUE(manager->GetActiveSkillList().empty());
  EXPECT_FALSE(panel->levelDisplay->activeSelf());
  StartBattle();
  EXPECT_TRUE(panel->levelDisplay->activeSelf());
  EXPECT_EQ(SkillMarkers(), 2);

  SkillCollectController* pickup = PickupOf(1);
  ASSERT_TRUE(pickup);
  Teleport(pickup->transform().position());
  StepSeconds(0.1f);
  EXPECT_TRUE(panel->IsChoiceOpen());
  EXPECT_TRUE(arena->IsBattlePaused());
  EXPECT_EQ(SkillMarkers(), 1) << "its marker left the path";
  EXPECT_EQ(panel->levelText->text(), "2");
  StepSeconds(1.5f);  // unscaled: the cards settle
  panel->buttonControllers[0]->button->onClick.Invoke();
  EXPECT_FALSE(arena->IsBattlePaused());
  ASSERT_EQ(manager->GetActiveSkillList().size(), 1u);
  const auto selected = Events("skill_select_on_arena");
  EXPECT_EQ(selected.size(), 1u);

  DieOfExhaustion();
  EXPECT_FALSE(manager->gameObject().activeSelf()) << "skills stop with the hero's death";
  arena->panels->revivePanelView->Revive();
  EXPECT_TRUE(manager->gameObject().activeSelf());

  DieOfExhaustion();
  arena->collectableMultiplierBar->NoThanksButtonClick();
  StepSeconds(1.5f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  EXPECT_TRUE(manager->GetActiveSkillList().empty());
  EXPECT_EQ(level->GetCurrentLevel(), 0);
  EXPECT_EQ(panel->levelText->text(), "1");
  EXPECT_FALSE(panel->levelDisplay->activeSelf());
}

}  // namespace
