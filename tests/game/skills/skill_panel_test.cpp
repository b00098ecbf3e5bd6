// The skill choice panel: it opens paused and runs on unscaled time, its buttons settle one
// after another, show what the skill will become, and a press closes the choice and applies
// it; short offers show only their buttons, an empty one lets the battle go on; a re-roll
// keeps the level and the entrance.
#include <gtest/gtest.h>

#include "SkillManagerFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/skills/SkillCollectController.h"

using namespace skills_test;
using namespace SkillSystem;
using T = SkillType;
using C = SkillCategory;

namespace {

// Plays the choice panel frame by frame on the manager's test world, from the level-up that opens
// it to the press that closes it. LevelUp asks for an offer, pauses the battle and starts the
// entrance, which has to run on unscaled time because the time scale is 0. A press then applies
// the chosen skill and resumes the battle. The helpers read only what a player could see or press,
// and the battle's pause and continue counts show that the two stay paired.
class SkillPanelTest : public SkillManagerWorld {
 protected:
  UIButtonController* ButtonAt(int i) { return panel->buttonControllers.at(static_cast<std::size_t>(i)).get(); }
  bool Pressable(int i) {
    UIButtonController* b = ButtonAt(i);
    // Both parts matter: a button may be hidden through its parent, or visible but not yet
    // accepting presses.
    return b->gameObject().activeInHierarchy() && b->button->IsInteractable();
  }
  // An empty handle counts as not shown, so it is never dereferenced.
  static bool Shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeSelf(); }
  int ShownCount(const std::vector<engine::Handle<engine::SceneObject>>& list) {
    int n = 0;
    for (const auto& o : list) n += Shown(o);
    return n;
  }
};

TEST_F(SkillPanelTest, TheChoiceOpensPausedAndItsButtonsSettleOneAfterAnotherOnUnscaledTime) {
  Add(T::DaggerSkill, C::Skill, 3);
  // The only Utility skill, so the second choice is certain whatever the seed; the press on button
  // 1 below relies on that.
  Add(T::HpPowerUp, C::Utility, 3);
  Add(T::BombSkill, C::Skill, 3);
  level->LevelUp(nullptr);
  EXPECT_TRUE(battle.paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(panel->IsChoiceOpen());
  EXPECT_EQ(panel->levelText->text(), "2");
  // -1 means not settled yet; the loop writes each entry once, at the first frame its button can
  // be pressed.
  std::vector<float> settled(3, -1);
  for (int frame = 1; frame <= 120; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i)
      if (settled[static_cast<std::size_t>(i)] < 0 && Pressable(i)) settled[static_cast<std::size_t>(i)] = frame * kDt;
  }
  ASSERT_GT(settled[0], 0);
  EXPECT_LT(settled[0], settled[1]);
  EXPECT_LT(settled[1], settled[2]);
  // Two gaps of 0.2 s lie between the first and third button, hence 0.4; the small allowance
  // absorbs float rounding.
  EXPECT_GE(settled[2] - settled[0], 0.4f - 1e-3f) << "each button waits 0.2 s more than the one before";
  EXPECT_NEAR(panel->background->alpha(), 0.75f, 1e-3f);
  EXPECT_FLOAT_EQ(panel->skillChoosePanelView->transform().localScale().x, 1);
  EXPECT_EQ(ButtonAt(0)->skillNameText->text(), panel->skillList[0]->GetSkillSoBase()->displayName);

  // Fired through the button's own event, which also proves that the panel is wired to it.
  ButtonAt(1)->button->onClick.Invoke();
  EXPECT_FALSE(panel->IsChoiceOpen());
  EXPECT_FALSE(battle.paused);
  ASSERT_EQ(manager->GetActiveSkillList().size(), 1u);
  EXPECT_EQ(manager->GetActiveSkillList()[0]->GetSkillSoBase()->skillType, T::HpPowerUp);
}

TEST_F(SkillPanelTest, AButtonShowsTheLevelToComeItsTitleOrItsUpgradeLinesAndItsBubbles) {
  FakeSkill* skill = Add(T::DaggerSkill, C::Skill, 3);
  // The record of the skill added last, so it must be taken before any other Add.
  SkillSoBase& so = data.back();
  so.skillDescriptionList = {{SkillUpgradeProperty::Damage, "damage"}, {SkillUpgradeProperty::EntityAmount, "dagger"}};
  // The entry is picked by the current level: index 1 describes the step from level 1 to 2. A
  // percentage prints as "+ 10% damage" and a raw value as "+ 1 dagger", each with its word from
  // skillDescriptionList.
  so.skillUpgradePropertyConfigs[1].levelConfig = {{SkillUpgradeProperty::Damage, UpgradeEffectType::PercentageValue, 10},
                                                   {SkillUpgradeProperty::EntityAmount, UpgradeEffectType::RawValue, 1}};
  UIButtonController* b = ButtonAt(0);
  struct Case {
    int level;
    const char* levelText;
    bool newTitle;
    std::vector<std::string> lines;
    int owned, next;  // bubbles shown, and where the next-level marker stands (-1: none)
  };
  // At level 1 of 3 the text is "3", two bubbles are owned and the marker stands at index 2. At
  // the top, level 3, nothing is left to come, so the text stays "4" and the marker goes.
  const Case cases[] = {{-1, "1", true, {}, 0, 0},
                        {0, "2", false, {"+ 10% damage"}, 1, 1},
                        {1, "3", false, {"+ 10% damage", "+ 1 dagger"}, 2, 2},
                        {3, "4", false, {"MAX LEVEL"}, 4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    skill->skillLevel = c.level;
    // Clears what the previous row left; the last row has one line after a row with two.
    b->DisableItems();
    b->SetValues({&so, skill});
    EXPECT_EQ(b->skillLevelText->text(), c.levelText);
    EXPECT_EQ(Shown(b->newTitle), c.newTitle);
    EXPECT_EQ(b->skillDescriptionText->text(), c.newTitle ? "About DaggerSkill" : "");
    for (std::size_t j = 0; j < b->skillImprovementTextList.size(); ++j) {
      engine::ui::Text* line = b->skillImprovementTextList[j].get();
      // Lines beyond the expected ones must be both blank and hidden.
      EXPECT_EQ(line->text(), j < c.lines.size() ? c.lines[j] : "");
      EXPECT_EQ(line->gameObject().activeSelf(), j < c.lines.size());
    }
    EXPECT_EQ(ShownCount(b->skillActiveLevelBubbleList), c.owned);
    EXPECT_EQ(ShownCount(b->skillPassiveLevelBubbleList), c.next < 0 ? 0 : 1);
    if (c.next >= 0) {
      EXPECT_TRUE(Shown(b->skillPassiveLevelBubbleList[static_cast<std::size_t>(c.next)]));
    }
    EXPECT_TRUE(b->button->IsInteractable());
  }
}

TEST_F(SkillPanelTest, AShortOfferShowsOnlyItsButtonsAndAnEmptyOneLetsTheBattleGoOn) {
  Add(T::DaggerSkill, C::Skill, 3);
  // One skill in the pool makes an offer of one, which leaves the other two buttons without a
  // choice.
  level->LevelUp(nullptr);
  StepSeconds(2);  // unscaled: the world's time scale is 0
  EXPECT_TRUE(Pressable(0));
  EXPECT_FALSE(ButtonAt(1)->gameObject().activeSelf());
  EXPECT_FALSE(ButtonAt(2)->gameObject().activeSelf());
  ButtonAt(0)->button->onClick.Invoke();
  EXPECT_FALSE(battle.paused);

  Fresh();  // nothing left to offer
  level->LevelUp(nullptr);
  EXPECT_FALSE(panel->IsChoiceOpen());
  EXPECT_FALSE(battle.paused);
  // Compared with each other and not with a number, so it holds whether or not the empty offer
  // pauses for a moment first.
  EXPECT_EQ(battle.pauses, battle.continues);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SkillPanelTest, AReRollKeepsTheLevelAndTheEntranceAndComposesAGeneralOffer) {
  // An unowned entity skill comes only from the pickup's list and the dagger only from a general
  // offer, so the first button's name tells which kind was made.
  Add(T::ShortSwordSkill, C::EntityWithSkill, 3);
  Add(T::DaggerSkill, C::Skill, 3);
  auto* pickup = world.CreateObject("Pickup")->AddComponent<SkillCollectController>();
  pickup->isDedicatedSkills = true;
  pickup->skillTypes = {T::ShortSwordSkill};
  level->LevelUp(pickup);
  StepSeconds(1.5f);
  EXPECT_EQ(ButtonAt(0)->skillNameText->text(), "ShortSwordSkill");
  panel->ShuffleSkills();
  // Read straight after the re-roll, before any frame: a restarted entrance would have reset the
  // scale.
  EXPECT_FLOAT_EQ(panel->skillChoosePanelView->transform().localScale().x, 1);
  EXPECT_EQ(panel->levelText->text(), "2");
  EXPECT_FALSE(Pressable(0)) << "rolling again";
  StepSeconds(1.5f);
  EXPECT_EQ(ButtonAt(0)->skillNameText->text(), panel->skillList[0]->GetSkillSoBase()->displayName);
  // The re-roll happens inside the same pause; a second pause would need a second continue to let
  // the battle go on.
  EXPECT_EQ(battle.pauses, 1);
  ButtonAt(0)->button->onClick.Invoke();
  EXPECT_EQ(battle.continues, 1);
}

TEST_F(SkillPanelTest, TheOwnedRowsShowSkillsAndUtilitiesByOpeningOrder) {
  Add(T::BombSkill, C::Skill, 3, 2);
  Add(T::HpPowerUp, C::Utility, 3, 0);
  // Stands between two shown skills, to prove that it leaves no gap: the dagger still takes the
  // second slot.
  Add(T::ShortSwordSkill, C::EntityWithSkill, 3, 1);  // not shown
  Add(T::DaggerSkill, C::Skill, 3, 0);
  level->LevelUp(nullptr);
  auto& skills = panel->activeSkillProgressUIControllers;
  auto& utilities = panel->passiveSkillProgressUIControllers;
  // Five slots match the most skills of this category that can be owned.
  ASSERT_EQ(skills.size(), 5u);
  EXPECT_EQ(skills[0]->skillIcon->sprite(), "BombSkillIcon");
  // BombSkill is at level 2, shown counting from 1.
  EXPECT_EQ(skills[0]->skillLevelText->text(), "3");
  EXPECT_EQ(skills[1]->skillIcon->sprite(), "DaggerSkillIcon");
  // Slots without a skill are blanked and lose their background.
  EXPECT_EQ(skills[2]->skillLevelText->text(), "");
  EXPECT_FALSE(skills[2]->skillBackground->gameObject().activeSelf());
  EXPECT_EQ(utilities[0]->skillIcon->sprite(), "HpPowerUpIcon");
  EXPECT_EQ(utilities[1]->skillIcon->sprite(), "");
}

}  // namespace
