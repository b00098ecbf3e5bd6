// The arena's heads-up panels as the controller and the hero drive them: the start tap, the
// stamina read-out, the path bar's markers, the boss's health bar and the revive panel with
// its countdown, its refusal and its fail event.
#include <variant>

#include "engine/ui/Joystick.h"
#include "game/arena/ArenaPanelsFixture.h"

namespace {

using arena_panels_test::ArenaPanelsTest;
using engine::services::LoggedEvent;

std::string Text(const engine::ui::Text* t) { return t ? t->text() : "<none>"; }

TEST_F(ArenaPanelsTest, TheStartTapStartsTheBattleOnceHidesThePanelAndTellsItsListeners) {
  Install();
  int told = 0;
  // The event belongs to the class and not to the panel, so it outlives this test's world. The
  // listener refers to a local counter and is therefore removed by its id at the end.
  const auto id = StartBattlePanelView::OnStartBattleButtonClicked.Add([&] { ++told; });
  StartBattlePanelView* start = panels.startBattlePanelView;
  EXPECT_FALSE(Shown(start)) << "hidden until the hero stands ready";
  start->Show();
  Step();
  ASSERT_TRUE(engine::ui::ClickByName(world, ArenaPanelNames::kStartBattleButton));
  Step();
  EXPECT_EQ(calls, (arena_panels_test::Calls{"StartBattle"}));
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(Shown(start));
  // Hidden, the button no longer reaches the panel.
  start->startBattleButton->onClick.Invoke();
  EXPECT_EQ(calls.size(), 1u);
  StartBattlePanelView::OnStartBattleButtonClicked.Remove(id);
}

TEST_F(ArenaPanelsTest, TheStaminaReadsInSecondsWithOneDecimalAndFillsItsIcon) {
  Install();
  panels.battlePanelView->Show();
  struct Case {
    float stamina, initial;
    const char* text;
    float fill;
  };
  // The fill is stamina over initial stamina, as 42.5 / 100 = 0.425. 7.25 is exact in binary and
  // reads 7.2, so the tie is not rounded up. With an initial value of 0 the fill is 0 rather than
  // the result of a division by zero.
  for (const Case& c : {Case{42.5f, 100, "42.5s", 0.425f}, Case{7.25f, 50, "7.2s", 0.145f}, Case{0, 60, "0.0s", 0},
                        Case{30, 0, "30.0s", 0}}) {
    hero->stamina = c.stamina;
    hero->initialStamina = c.initial;
    // The panel is not told of the new values; it picks them up from the hero during the step.
    Step();
    EXPECT_EQ(Text(panels.battlePanelView->staminaText.get()), c.text);
    EXPECT_NEAR(panels.battlePanelView->staminaIcon->fillAmount(), c.fill, 1e-5f) << c.text;
  }
}

TEST_F(ArenaPanelsTest, TheStaminaIndicatorStandsBesideTheRevivePanelAndGoesBack) {
  Install();
  BattlePanelView* battle = panels.battlePanelView;
  battle->Show();
  Step();
  const engine::Vec3 home = battle->staminaIndicatorTr->transform().localPosition();
  panels.revivePanelView->Show(ReviveType::Stamina);
  // No step lies between Show and this check, nor between Hide and the last one: the indicator
  // moves within the calls themselves.
  EXPECT_EQ(battle->staminaIndicatorTr->transform().localPosition(),
            battle->staminaIndicatorReviveTr->transform().localPosition());
  EXPECT_NE(battle->staminaIndicatorTr->transform().localPosition(), home);
  panels.revivePanelView->Hide();
  EXPECT_EQ(battle->staminaIndicatorTr->transform().localPosition(), home);
}

class ArenaPathTest : public ArenaPanelsTest {
 protected:
  ArenaPathIndicatorView* path = nullptr;
  // Local heights of the bar's two ends. A marker at fraction f is expected at a + f * (b - a).
  float a = 0, b = 0;
  void SetUp() override {
    ArenaPanelsTest::SetUp();
    Install();
    path = panels.arenaPathIndicatorView;
    path->Show();
    a = path->startPoint->transform().localPosition().y;
    b = path->finishPoint->transform().localPosition().y;
  }
  // Reads the back of the list, so it may be called only after an element was added.
  engine::SceneObject* Last() const { return path->pathElements.back().get(); }
};

TEST_F(ArenaPathTest, MarkersStandByTheirPointsTypeAndProgress) {
  ASSERT_LT(a, b);
  struct Case {
    MapPointType type;
    bool chests, isRight;
    float progress;
    const char* marker;
    float x;
    float fraction;  // where it stands between the ends
  };
  // The offset must be above zero, or the left and right side road cases below could not be told
  // apart.
  const float side = path->sideRoadOffsetX;
  ASSERT_GT(side, 0);
  // A skill stays on the middle line whichever side is given, and the chest flag changes its
  // marker only. A side road goes to +side or -side and ignores the flag. Progress is clamped to
  // the ends: 1.3 stands at 1 and -0.2 at 0.
  const Case cases[] = {
      {MapPointType::skill, false, true, 0.25f, "ArenaPathSkillOrbMarker", 0, 0.25f},
      {MapPointType::skill, true, false, 0.5f, "ArenaPathSkillChestMarker", 0, 0.5f},
      {MapPointType::sideRoad, false, true, 0.4f, "ArenaPathSideRoadMarker", side, 0.4f},
      {MapPointType::sideRoad, false, false, 1.3f, "ArenaPathSideRoadMarker", -side, 1},
      {MapPointType::sideRoad, true, false, -0.2f, "ArenaPathSideRoadMarker", -side, 0},
  };
  // Each case gets its own id, so a marker that kept the id of an earlier one would be noticed.
  int id = 10;
  for (const Case& c : cases) {
    path->isChestEnabled = c.chests;
    path->SetPathElement(c.type, id, c.progress, c.isRight);
    engine::SceneObject* m = Last();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), c.marker);
    EXPECT_EQ(m->parent(), path->sideRoadPoints.get());
    EXPECT_FLOAT_EQ(m->transform().localPosition().x, c.x) << c.marker << " " << c.progress;
    EXPECT_FLOAT_EQ(m->transform().localPosition().y, a + c.fraction * (b - a)) << c.marker << " " << c.progress;
    const auto* skill = m->GetComponent<SkillIndicator>();
    EXPECT_EQ(skill != nullptr, c.type == MapPointType::skill);
    if (skill) {
      EXPECT_EQ(skill->indicatorID, id);
    }
    ++id;
  }
  EXPECT_EQ(path->pathElements.size(), std::size(cases));
  path->SetPathElement(MapPointType::finish, 0, 1, false);
  EXPECT_EQ(path->pathElements.size(), std::size(cases)) << "the finish never reaches the bar";
}

TEST_F(ArenaPathTest, TheChestChoiceComesFromRemoteConfiguration) {
  remote->skillCollectItemConfig.value.isChestEnabled = true;
  path->SetChestEnabledStatus();
  EXPECT_TRUE(path->isChestEnabled);
  // Both values are tried, so a flag that merely kept its default would fail one of the checks.
  remote->skillCollectItemConfig.value.isChestEnabled = false;
  path->SetChestEnabledStatus();
  EXPECT_FALSE(path->isChestEnabled);
}

TEST_F(ArenaPathTest, TheHeroMarkerIsClampedToTheBarWhileItsProgressIsKeptWhole) {
  const float x = path->characterPoint->transform().localPosition().x;
  // At 1.07 the marker stands at the finish, b, while GetLerpPoint still gives 1.07; at -0.3 it
  // stands at a. The whole value is kept because the fail event reports it.
  for (float p : {0.0f, 0.6f, 1.07f, -0.3f}) {
    path->SetCharacterPoint(p);
    EXPECT_FLOAT_EQ(path->GetLerpPoint(), p);
    EXPECT_FLOAT_EQ(path->characterPoint->transform().localPosition().y, a + (b - a) * std::clamp(p, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(path->characterPoint->transform().localPosition().x, x);
  }
}

TEST_F(ArenaPathTest, ATakenSkillLeavesTheBarAndAnUnknownIdChangesNothing) {
  // It is given the same number, 3, as the skill after it, so a removal that went by id alone and
  // not by kind would take the wrong marker.
  path->SetPathElement(MapPointType::sideRoad, 3, 0.1f, true);  // a side road carries no skill id
  path->SetPathElement(MapPointType::skill, 3, 0.3f, false);
  path->SetPathElement(MapPointType::skill, 4, 0.6f, false);
  // A handle rather than a raw pointer: it turns false once the object is destroyed, which can
  // then be checked without touching freed memory.
  engine::Handle<engine::SceneObject> taken = path->pathElements[1];
  path->RemoveSkillElement(99);
  EXPECT_EQ(path->pathElements.size(), 3u);
  path->RemoveSkillElement(3);
  // The step lets the destruction take effect before the handle is tested.
  Step();
  EXPECT_EQ(path->pathElements.size(), 2u);
  EXPECT_FALSE(taken) << "destroyed";
  EXPECT_EQ(path->pathElements[0]->name(), "ArenaPathSideRoadMarker");
  EXPECT_EQ(path->pathElements[1]->GetComponent<SkillIndicator>()->indicatorID, 4);

  // Removing an element from the list by hand does not destroy its object, so this pointer can be
  // added again below.
  engine::SceneObject* kept = path->pathElements[0].get();
  path->AddPathElementToList(kept);
  EXPECT_EQ(path->pathElements.size(), 2u) << "no duplicates";
  path->RemovePathElementToList(kept);
  EXPECT_EQ(path->pathElements.size(), 1u);
  // ResetPath has to find the marker in the list in order to destroy it; left out, it would remain
  // a child of sideRoadPoints and the last check would fail.
  path->AddPathElementToList(kept);
  path->ResetPath();
  Step();
  EXPECT_TRUE(path->pathElements.empty());
  EXPECT_EQ(path->sideRoadPoints->children().size(), 0u);
}

TEST_F(ArenaPathTest, TheBattlefieldGivesTheGateAndTheBossTheirPictures) {
  path->SetBattlefieldPathSprites(battle.config);
  EXPECT_EQ(path->gateImage->sprite(), "gate_forest");
  EXPECT_EQ(path->bossImage->sprite(), "boss_barbarian");
  path->SetCharacterSprite("outfit_3");
  EXPECT_EQ(path->characterImage->sprite(), "outfit_3");
}

class BossBarTest : public ArenaPanelsTest {
 protected:
  Health* boss = nullptr;
  BossFightPanelView* bar = nullptr;
  void SetUp() override {
    ArenaPanelsTest::SetUp();
    Install([&](GamePart&) {
      engine::SceneObject* obj = world.CreateObject("Boss");
      boss = obj->AddComponent<Health>();
      boss->healthBar = world.CreateObject("BossWorldBar", obj);  // a Health refreshes only with a bar
      // With 200 as the full health, a hit of 50 is a quarter of the bar and one of 100 is half.
      boss->maxHealth = 200;
      boss->damageFillFxAnimDuration = 0.5f;
    });
    bar = panels.bossFightPanelView;
  }
};

TEST_F(BossBarTest, DamageFillsAtOnceAndTheTrailFollowsOverTheHealthsDuration) {
  bar->SetBossHealth(boss);
  EXPECT_TRUE(Shown(bar));
  // Lets the opening punch finish, so that the scale is at rest before it is measured.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->healthBarFillImg->fillAmount(), 1);
  EXPECT_FLOAT_EQ(bar->bossHealhBar->transform().localScale().x, 1) << "the punch ends where it began";
  boss->TakeDamage(50);
  // Checked without a step after the hit: 150 / 200 = 0.75 is set within TakeDamage, while the
  // trail needs time.
  EXPECT_FLOAT_EQ(bar->healthBarFillImg->fillAmount(), 0.75f);
  EXPECT_GT(bar->healthBarFxFillImg->fillAmount(), 0.75f) << "the trail still shows the damage";
  // A little more than the 0.5 seconds the trail was given.
  StepSeconds(0.6f);
  EXPECT_NEAR(bar->healthBarFxFillImg->fillAmount(), 0.75f, 1e-4f);
  EXPECT_TRUE(Shown(bar));
}

TEST_F(BossBarTest, TheBosssDeathShrinksTheBarAwayAndHidesIt) {
  bar->SetBossHealth(boss);
  StepSeconds(0.6f);
  // More damage than the boss has health: the fill stops at 0 and does not go negative.
  boss->TakeDamage(500);
  EXPECT_FLOAT_EQ(bar->healthBarFillImg->fillAmount(), 0);
  // Covers the trail's 0.5 seconds, then the time the bar takes to shrink, with a margin for the
  // frames between.
  StepSeconds(0.5f + bar->bossHealhBarDisabledTime + 0.1f);
  EXPECT_FALSE(Shown(bar));
  EXPECT_FLOAT_EQ(bar->bossHealhBar->transform().localScale().x, 0);
}

TEST_F(BossBarTest, AHiddenBarHearsNoMoreOfTheBoss) {
  bar->SetBossHealth(boss);
  StepSeconds(0.6f);
  bar->ScaleAnim(false);
  StepSeconds(bar->bossHealhBarDisabledTime + 0.1f);
  ASSERT_FALSE(Shown(bar));
  // The boss is now at 100 of 200, but the hidden bar stays at 1. Show reads the health afresh,
  // which gives 0.5 without another hit.
  boss->TakeDamage(100);
  EXPECT_FLOAT_EQ(bar->healthBarFillImg->fillAmount(), 1);
  bar->Show();
  EXPECT_FLOAT_EQ(bar->healthBarFillImg->fillAmount(), 0.5f) << "shown again, it catches up";
}

class RevivePanelTest : public ArenaPanelsTest {
 protected:
  RevivePanelView* revive = nullptr;
  void SetUp() override {
    ArenaPanelsTest::SetUp();
    Install();
    revive = panels.revivePanelView;
    hero->health->Awake();
  }
  void TearDown() override {
    // The time scale is global and Countdown leaves it at 0, so it is put back for whichever test
    // runs next.
    engine::Time::SetTimeScale(1);
    ArenaPanelsTest::TearDown();
  }
  // The texts the countdown showed, frame by frame, until the panel closed or `seconds` passed.
  std::vector<std::string> Countdown(float seconds, float& closedAfter) {
    std::vector<std::string> shown;
    // Stays -1 when the panel is still open at the end, which is also what keeps the loop going.
    closedAfter = -1;
    // Game time stands still, so only a countdown that runs on real time can move on.
    engine::Time::SetTimeScale(0);
    // Sixty frames to the second; the added half rounds to the nearest frame instead of cutting
    // one off.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 1; i <= frames && closedAfter < 0; ++i) {
      Step();
      const std::string t = Text(revive->countdownText.get());
      // A text is stored only when it differs from the last one, so a second of equal frames gives
      // a single entry.
      if (shown.empty() || shown.back() != t) shown.push_back(t);
      // The frame number turned into seconds: closing at frame 240 gives 4.
      if (!Shown(revive)) closedAfter = static_cast<float>(i) / 60;
    }
    return shown;
  }
};

TEST_F(RevivePanelTest, ARemoteCountdownOfFiveShowsFourToOneAndGivesUpAfterFourSecondsOfRealTime) {
  remote->arenaGeneralConfig.value.dieCountdownForRevive = 5;
  revive->Show(ReviveType::Health);
  float closed = 0;
  auto shown = Countdown(6, closed);
  // The entry is dropped because the text changes once more as the panel closes, and the player is
  // not meant to read it.
  shown.pop_back();  // the frame it closed
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
  // A countdown of 5 starts at 4 and shows each number for a second, so it lasts 4 seconds. The
  // tolerance is one and a half frames.
  EXPECT_NEAR(closed, 4, 1.5f / 60);
  EXPECT_EQ(calls, (arena_panels_test::Calls{"ActivateRewardBar"}));
}

TEST_F(RevivePanelTest, ARemoteCountdownOfZeroKeepsThePanelsOwn) {
  remote->arenaGeneralConfig.value.dieCountdownForRevive = 0;
  // Zero from the remote side does not mean an instant end: the panel's own 3 is used, which lasts
  // 2 seconds by the same count.
  revive->countdownTime = 3;
  revive->Show(ReviveType::Stamina);
  float closed = 0;
  Countdown(5, closed);
  EXPECT_NEAR(closed, 2, 1.5f / 60);
}

TEST_F(RevivePanelTest, TheCountdownFreezesWhileDisabledAndGoesOnWhereItStopped) {
  remote->arenaGeneralConfig.value.dieCountdownForRevive = 5;
  revive->Show(ReviveType::Health);
  // Of the 4 seconds 1.5 are used: the text went from 4 to 3 and 2.5 seconds remain. The ten
  // seconds that follow would end the countdown several times over if it still ran.
  StepPaused(1.5f);
  revive->DisableCountdown();
  StepPaused(10);
  EXPECT_TRUE(Shown(revive));
  EXPECT_EQ(Text(revive->countdownText.get()), "3");
  revive->EnableCountdown();
  float closed = 0;
  Countdown(5, closed);
  EXPECT_NEAR(closed, 2.5f, 1.5f / 60);
}

TEST_F(RevivePanelTest, EachShowingStartsTheCountdownAgain) {
  remote->arenaGeneralConfig.value.dieCountdownForRevive = 3;
  revive->Show(ReviveType::Health);
  StepPaused(1.5f);
  // Closes the panel halfway. If the old countdown went on, the second showing would last only 0.5
  // seconds instead of the full 2.
  revive->Revive();
  revive->Show(ReviveType::Health);
  float closed = 0;
  Countdown(5, closed);
  EXPECT_NEAR(closed, 2, 1.5f / 60);
}

TEST_F(RevivePanelTest, TheVariantIconAndValueFollowTheCauseOfDeath) {
  revive->Show(ReviveType::Health);
  EXPECT_TRUE(revive->deathPanel->activeSelf());
  EXPECT_FALSE(revive->staminaPanel->activeSelf());
  EXPECT_EQ(Text(revive->reviveValueText.get()), "+150 Health");
  // The place in the icon list depends on the cause: 1 for health and 0 for stamina.
  EXPECT_EQ(revive->reviveIcon->sprite(), revive->reviveIcons[1]);
  revive->Hide();
  revive->Show(ReviveType::Stamina);
  EXPECT_FALSE(revive->deathPanel->activeSelf());
  EXPECT_TRUE(revive->staminaPanel->activeSelf());
  EXPECT_EQ(Text(revive->reviveValueText.get()), "+12.5s Stamina");
  EXPECT_EQ(revive->reviveIcon->sprite(), revive->reviveIcons[0]);
}

TEST_F(RevivePanelTest, AShortOrEmptyIconListShowsNoIconRatherThanReadingPastItsEnd) {
  struct Case {
    std::vector<SpriteName> icons;
    ReviveType type;
    const char* sprite;  // null: no icon shown
  };
  // Health needs a second icon, so a list of one shows nothing for it, though the same list serves
  // stamina. The cause None has no icon even when the list is long enough.
  const Case cases[] = {
      {{}, ReviveType::Stamina, nullptr},
      {{"bolt"}, ReviveType::Health, nullptr},
      {{"bolt"}, ReviveType::Stamina, "bolt"},
      {{"bolt", "heart", "x"}, ReviveType::None, nullptr},
  };
  for (const Case& c : cases) {
    revive->reviveIcons = c.icons;
    revive->Show(c.type);
    // The icon object itself is switched off, so a picture left from an earlier showing cannot
    // remain; the third case shows that it comes back on.
    EXPECT_EQ(revive->reviveIcon->gameObject().activeSelf(), c.sprite != nullptr) << c.icons.size();
    if (c.sprite) {
      EXPECT_EQ(revive->reviveIcon->sprite(), c.sprite);
    }
    revive->Hide();
  }
}

TEST_F(RevivePanelTest, NoThanksIsAlwaysOnScreenAndEndsTheVisitWithTheFailEvent) {
  // The battle's timer is what the event reports as the elapsed arena time.
  battle.completeTimer = 73;
  panels.arenaPathIndicatorView->Show();
  panels.arenaPathIndicatorView->SetCharacterPoint(1.07f);
  revive->Show(ReviveType::Stamina);
  Step();
  // One step after Show both buttons can be clicked: the refusal does not wait for the countdown
  // or appear later.
  EXPECT_TRUE(engine::ui::CanClickByName(world, ArenaPanelNames::kNoThanksButton));
  EXPECT_TRUE(engine::ui::CanClickByName(world, ArenaPanelNames::kReviveButton));
  ASSERT_TRUE(engine::ui::ClickByName(world, ArenaPanelNames::kNoThanksButton));
  Step();
  EXPECT_FALSE(Shown(revive));
  EXPECT_FALSE(Shown(panels.arenaPathIndicatorView));
  EXPECT_EQ(calls, (arena_panels_test::Calls{"ActivateRewardBar"}));
  const LoggedEvent e = OnlyEvent("map_failed");
  EXPECT_EQ(e.level, 7);
  ASSERT_EQ(e.params.size(), 4u);
  EXPECT_EQ(e.params[0].key, "map_name");
  EXPECT_EQ(std::get<std::string>(e.params[0].value), "Whispering Woods");
  EXPECT_EQ(e.params[1].key, "map_progress");
  // The progress is sent as text with two decimals and is not clamped to 1, although the hero's
  // marker is.
  EXPECT_EQ(std::get<std::string>(e.params[1].value), "1.07");
  EXPECT_EQ(e.params[2].key, "arena_elapsed_time");
  // std::get throws on another alternative, so these lines check the type of each value as well as
  // its content.
  EXPECT_EQ(std::get<long long>(e.params[2].value), 73);
  EXPECT_EQ(e.params[3].key, "session_elapsed_time");
  // The session's length depends on the run, so only its type is checked.
  EXPECT_TRUE(std::holds_alternative<double>(e.params[3].value));
}

TEST_F(RevivePanelTest, RefusingInTheBossFightLosesItAndTheSecondVisitReportsItsOwnEvent) {
  battle.bossFight = true;
  // A count of 2 changes the event's name but not its four parameters, and map_failed must then
  // not be sent at all. The boss fight is ended as lost, in place of the call for the reward bar.
  stats->enteredArenaCount = 2;
  revive->Show(ReviveType::Health);
  revive->NoThanks();
  EXPECT_EQ(calls, (arena_panels_test::Calls{"FinishBossFight(lost)"}));
  EXPECT_EQ(OnlyEvent("first_enter_to_arena_from_hub").params.size(), 4u);
  EXPECT_TRUE(engine::services::EventLog::Default().Events("publisher", "map_failed").empty());
}

TEST_F(RevivePanelTest, ReviveContinuesTheBattleRevivesTheHeroAndReportsTheCause) {
  for (ReviveType type : {ReviveType::Health, ReviveType::Stamina}) {
    // Cleared on each pass, so that the comparison below sees the calls of one revival only.
    calls.clear();
    revive->Show(type);
    revive->Revive();
    const bool health = type == ReviveType::Health;
    // The order counts too: the battle is continued first, and the hero is revived after it.
    EXPECT_EQ(calls, (arena_panels_test::Calls{"ContinueBattle", health ? "Revive(Health)" : "Revive(Stamina)"}));
    EXPECT_FALSE(Shown(revive));
    EXPECT_EQ(OnlyEvent(health ? "Health_Revive" : "Stamina_Revive").level, 7);
  }
}

TEST_F(RevivePanelTest, PressingReviveStopsTheCountdown) {
  remote->arenaGeneralConfig.value.dieCountdownForRevive = 3;
  revive->Show(ReviveType::Health);
  Step();
  ASSERT_TRUE(engine::ui::ClickByName(world, ArenaPanelNames::kReviveButton));
  EXPECT_FALSE(revive->isCountdownActive);
  // Well past the 2 seconds a countdown of 3 would last, so the panel is open only because the
  // press stopped it.
  StepPaused(5);
  EXPECT_TRUE(Shown(revive)) << "waiting for the ad";
}

TEST_F(ArenaPanelsTest, TheJoystickPanelsControlContinuesTheBattle) {
  Install();
  panels.arenaJoystickPanelView->Show();
  panels.arenaJoystickPanelView->ContinueBattleTrigger();
  EXPECT_EQ(calls, (arena_panels_test::Calls{"ContinueBattle"}));
  // The joystick is registered in the container under this name, and it must be the very object
  // the panel shows, or the hero would read a stick nobody touches.
  EXPECT_EQ(container->TryResolve<engine::ui::Joystick>("arenaJoystick"), panels.joystick);
  EXPECT_EQ(panels.joystick->gameObject().name(), ArenaPanelNames::kJoystickArea);
}

}  // namespace
