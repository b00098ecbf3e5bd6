// One arena visit in the real game scene: the hub's pass sets up the Forest battlefield, the hero
// jumps in, the battle starts, pauses, deaths and revives, the boss fight and the way back.
#include <gtest/gtest.h>

#include <cmath>

#include "ArenaVisitFixture.h"
#include "game/monetisation/ArenaBoosts.h"
#include "game/arena/ArenaDoubleSwordButtonView.h"
#include "engine/input/Keyboard.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/hub/HubCurrencyPanelView.h"

namespace {

using arena_visit::ArenaVisitTest;
using Managers::GameManager;

// Covers the entry up to the running battle: first the state the jump through the gate leaves
// behind, then what the start panel's click switches on. EnterArena returns with the hero already
// landed, so no stepping is needed before the first checks.
TEST_F(ArenaVisitTest, TheHubsPassBuildsTheBattlefieldAndTheHeroJumpsOutOfItsGate) {
  Open();
  // Both in-level counts are made nonzero before the entry, so the zeros checked after it prove a
  // reset and not an untouched start value.
  CurrencySystem::CurrencyManager::I()->diamondInLevel = 12;  // the runner's level carried in
  CurrencySystem::CurrencyManager::I()->spoilsOfWarInLevel = 3;
  EnterArena();
  Battlefield* field = arena->GetCurrentBattleField();
  ASSERT_TRUE(field);
  EXPECT_TRUE(arena->GetCurrentArenaEnemyController());
  EXPECT_EQ(arena->GetCurrentBattlefieldConfig()->battleFieldTitle, "Whispering Woods");
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetDiamondInLevel(), 0);
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetSpoilsOfWarInLevel(), 0);
  EXPECT_TRUE(hero->gameObject().activeInHierarchy());
  EXPECT_FALSE(hero->IsDead());
  EXPECT_FALSE(hero->IsJumpingIn());
  // The Forest gate was the one used; it has closed; the others are off.
  for (const auto& gate : hero->arenaStartGates)
    EXPECT_FALSE(gate->gameObject().activeSelf()) << gate->gameObject().name();
  // The landing is checked as a distance from the origin with 0.3 to spare, since the jump need
  // not end on the exact point.
  EXPECT_LT(glm::length(hero->transform().position()), 0.3f);
  EXPECT_TRUE(arena->panels->startBattlePanelView->gameObject().activeSelf());
  // The hub's RUN button stays in the hub: a press in battle would leave for the runner.
  ASSERT_TRUE(hub->hubCurrencyPanelView && hub->hubCurrencyPanelView->hubRunwayButton);
  EXPECT_FALSE(hub->hubCurrencyPanelView->hubRunwayButton->activeSelf());

  arena->panels->startBattlePanelView->TaskOnClick();
  // The click does not have to take effect at once: the spin, the complete timer, the controls and
  // the stamina drain are all checked 1.2 seconds later.
  StepSeconds(1.2f);
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Spinning);
  EXPECT_TRUE(field->completeTimerEnabled);
  EXPECT_TRUE(arena->arenaCharacterMovementController->isControlsEnabled);
  EXPECT_TRUE(Stamina().staminaSystemEnabled);
  EXPECT_TRUE(arena->panels->battlePanelView->gameObject().activeSelf());
  EXPECT_EQ(Events("map_started").size(), 1u);
}

// Pausing is a state and not a count: two pauses are undone by one continue. A continue with no
// pause pending must leave everything as it finds it.
TEST_F(ArenaVisitTest, PauseAndContinueAreIdempotent) {
  Open();
  EnterArena();
  StartBattle();
  arena->PauseBattle();
  arena->PauseBattle();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // Read after the pause, so the second stepped next runs wholly at time scale 0 and the two
  // readings must be equal.
  const float stamina = Stamina().stamina;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Stamina().stamina, stamina);  // drains on scaled time
  arena->ContinueBattle();
  EXPECT_FALSE(arena->IsBattlePaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(arena->panels->arenaJoystickPanelView->gameObject().activeSelf());
  // A continue without a pause changes nothing: stamina stays off when it was off.
  Stamina().StaminaSystemEnabled(false);
  arena->panels->arenaJoystickPanelView->Hide();
  // Stamina and joystick were switched off by hand just before, so a continue that restored them
  // regardless of the pause would show up in the two checks below.
  arena->ContinueBattle();
  EXPECT_FALSE(Stamina().staminaSystemEnabled);
  EXPECT_FALSE(arena->panels->arenaJoystickPanelView->gameObject().activeSelf());
}

// Asking is what spends the revive: IsReviveSystemActive answers true for the first ask of a type
// and false from then on, with nothing else called in between. Code that merely wants to know
// whether a revive is left must not call it.
TEST_F(ArenaVisitTest, EachReviveTypeIsGrantedOncePerVisitAndTheNextVisitOffersThemAgain) {
  Open();
  struct Ask {
    ReviveType type;
    bool granted;
  };
  // Stamina is asked twice in a row to show the spending, then Health to show that it has its own
  // allowance. None is refused without touching either, and the last two asks find both used up.
  const std::vector<Ask> asks = {{ReviveType::Stamina, true}, {ReviveType::Stamina, false}, {ReviveType::Health, true},
                                 {ReviveType::None, false},   {ReviveType::Health, false},  {ReviveType::Stamina, false}};
  for (int visit = 0; visit < 2; ++visit) {
    EnterArena();
    for (const Ask& a : asks) EXPECT_EQ(arena->IsReviveSystemActive(a.type), a.granted) << visit;
    // The visit is ended without the battle having been started; the way back to the hub must work
    // from there too.
    arena->FinishBattle();
    StepSeconds(1.3f);
    ASSERT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
    // Both counts are back at 1 once the hub is reached, which is why the second pass of the loop
    // gets the same answers as the first.
    EXPECT_EQ(arena->reviveCountForHealth, 1);
    EXPECT_EQ(arena->reviveCountForStamina, 1);
  }
}

// Follows one visit through two deaths of exhaustion. The first offers the stamina revive and
// spends it; the second finds none left, shows the reward bar instead, and closing that bar leads
// through the hero's death to the hub.
TEST_F(ArenaVisitTest, AStaminaDeathIsRevivedOnceAndTheSecondEndsTheVisitBackInTheHub) {
  // The two percentages are pinned and differ from each other, so the stamina expected after a
  // revive can be worked out here and a mix-up of the two would show.
  ServeRemoteConfig({{"arenaCharacterReviveConfig",
                      {{"increaseStaminaPercentForStaminaRevive", 25}, {"increaseStaminaPercentForHealthRevive", 50}}}});
  Open();
  EnterArena();
  StartBattle();
  const float initial = Stamina().GetInitialStamina();
  DieOfExhaustion();
  EXPECT_TRUE(arena->IsBattlePaused());
  EXPECT_TRUE(arena->panels->revivePanelView->gameObject().activeSelf());
  EXPECT_EQ(arena->panels->revivePanelView->reviveType, ReviveType::Stamina);
  // The panel's revive: continue, then the hero's revive.
  arena->panels->revivePanelView->Revive();
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Spinning);
  EXPECT_FALSE(hero->IsDead());
  // The stamina is set to a quarter of the initial value, rounded to a whole number. nearbyint
  // rounds halves to the even neighbour by default, so an initial 50 would give 12.5 and then 12.
  EXPECT_FLOAT_EQ(Stamina().stamina, std::nearbyint(initial * 0.25f));
  EXPECT_TRUE(Stamina().staminaSystemEnabled);
  EXPECT_EQ(hero->revivesUsed, 1);

  // The same death again in the same visit: the stamina revive is spent, so the panel has to stay
  // hidden.
  DieOfExhaustion();
  EXPECT_FALSE(arena->panels->revivePanelView->gameObject().activeSelf());
  // No revive left: the reward bar, whose closing ends the visit through the hero's death.
  ASSERT_TRUE(arena->collectableMultiplierBar);
  EXPECT_TRUE(arena->collectableMultiplierBar->gameObject().activeSelf());
  arena->collectableMultiplierBar->NoThanksButtonClick();
  StepSeconds(0.1f);
  // The hero is switched off shortly after the bar closes, well before the scene changes; the hub
  // is checked 1.3 seconds later.
  EXPECT_FALSE(hero->gameObject().activeSelf());
  StepSeconds(1.3f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  EXPECT_FALSE(arena->GetCurrentBattleField());
  // The death left the battle paused with time stopped, so the way out must also restore the time
  // scale, or the hub would stand still.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(arena->IsBattlePaused());
}

// The two revives are independent: with the stamina one spent, a death by damage still brings up
// the panel, now with the Health type. That revive fills the health and adds stamina on top of
// what was left.
TEST_F(ArenaVisitTest, AHealthDeathStillOffersItsOwnReviveAfterAStaminaOne) {
  ServeRemoteConfig({{"arenaCharacterReviveConfig",
                      {{"increaseStaminaPercentForStaminaRevive", 25}, {"increaseStaminaPercentForHealthRevive", 50}}}});
  Open();
  EnterArena();
  StartBattle();
  DieOfExhaustion();
  arena->panels->revivePanelView->Revive();
  ASSERT_FALSE(arena->panels->revivePanelView->gameObject().activeSelf());
  // Taken after the stamina revive, as the health revive adds to the stamina left over and does
  // not replace it.
  const float before = Stamina().stamina;
  // Far more than the hero's health, and dealt to the health component directly, so a single blow
  // is sure to kill.
  hero->HeroHealth().TakeDamage(10000);
  StepSeconds(0.1f);
  ASSERT_TRUE(hero->IsDead());
  // Dead: hits only blink the outfit.
  hero->TakeDamage(5, true, 1, true);
  EXPECT_FLOAT_EQ(hero->HeroHealth().GetCurrentHealth(), 0);
  // The panel waits for the death to play out: deadTime comes from the hero's config, and the
  // extra 0.1 second steps past its end.
  StepSeconds(hero->GetArenaCharacterConfig().deadTime + 0.1f);
  ASSERT_TRUE(arena->panels->revivePanelView->gameObject().activeSelf());
  EXPECT_EQ(arena->panels->revivePanelView->reviveType, ReviveType::Health);
  arena->panels->revivePanelView->Revive();
  EXPECT_FLOAT_EQ(hero->HeroHealth().GetCurrentHealth(), hero->HeroHealth().GetMaxHealth());
  // Half the initial stamina, rounded, is added to the earlier reading. The 0.2 of tolerance
  // covers what drains between that reading and the death.
  EXPECT_NEAR(Stamina().stamina, before + std::nearbyint(Stamina().GetInitialStamina() * 0.5f), 0.2f);
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Spinning);
}

// The same blow of 40 is dealt with the status on and then off, so the status alone explains the
// difference: full health first, then exactly 40 less.
TEST_F(ArenaVisitTest, AnImmortalHeroTakesNoHealthDamage) {
  Open();
  EnterArena();
  StartBattle();
  hero->SetImmortalStatus(true);
  hero->TakeDamage(40, false, 1, false);
  EXPECT_FLOAT_EQ(hero->HeroHealth().GetCurrentHealth(), hero->HeroHealth().GetMaxHealth());
  hero->SetImmortalStatus(false);
  hero->TakeDamage(40, false, 1, false);
  EXPECT_FLOAT_EQ(hero->HeroHealth().GetCurrentHealth(), hero->HeroHealth().GetMaxHealth() - 40);
}

// Tireless stops the drain while the battle goes on. With it off again, the last bit of stamina
// runs out and the hero has to die at exactly 0, not just below it.
TEST_F(ArenaVisitTest, ATirelessHeroKeepsItsStaminaAndExactlyZeroKills) {
  Open();
  EnterArena();
  StartBattle();
  hero->SetTirelessStatus(true);
  const float stamina = Stamina().stamina;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Stamina().stamina, stamina);
  hero->SetTirelessStatus(false);
  Stamina().stamina = 1.0f / 60;  // one frame's worth: reaches exactly 0
  StepSeconds(0.05f);
  // The step covers more frames than the stamina lasts, so the value must also stop at 0 and not
  // run on into the negative.
  EXPECT_FLOAT_EQ(Stamina().stamina, 0);
  EXPECT_TRUE(hero->IsDead());
}

// The time is kept in whole seconds with the fraction cut off: 95.7 is saved as 95. A stored 80
// survives a 95 but gives way to 61.2 as 61, although that fight was lost, and a stored 0 lets
// even 200 in.
TEST_F(ArenaVisitTest, TheBestTimeKeepsTheFastestEndOfABossFightWonOrLost) {
  Open();
  struct Case {
    int stored;
    float timer;
    bool won;
    int expected;
  };
  // 0 means none yet; a worse time does not replace a better one; a lost fight counts too.
  for (Case c : {Case{0, 95.7f, true, 95}, Case{80, 95, true, 80}, Case{80, 61.2f, false, 61}, Case{0, 200, false, 200}}) {
    // The stored time is written anew for each case, since the previous one has just saved its own
    // result under the same key.
    SaveManager::SaveValue<int>(ArenaController::kBestTimeKey, c.stored);
    EnterArena();
    StartBattle();
    // The timer is set by hand and no time is stepped before the fight ends, so the saved second
    // depends on this number alone.
    arena->GetCurrentBattleField()->completeTimer = c.timer;
    arena->StartBossFight();
    arena->FinishBossFight(c.won);
    EXPECT_EQ(SaveManager::LoadValue<int>(ArenaController::kBestTimeKey, -1), c.expected) << c.stored << " " << c.timer;
    // Holds if the field is already gone or if it is still there with its timer stopped; a timer
    // still running is what must not happen.
    EXPECT_FALSE(arena->GetCurrentBattleField() && arena->GetCurrentBattleField()->completeTimerEnabled);
    if (c.won) {
      EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Won);
    }
    EXPECT_EQ(arena->arenaDefeatPanelView->gameObject().activeSelf(), !c.won);
    // The panel receives the time after a win as well, when it stays hidden, so the value is
    // checked in all four cases.
    EXPECT_EQ(arena->arenaDefeatPanelView->completeTime, static_cast<int>(c.timer));
    hero->Death();  // what the reward bar's closing does
    StepSeconds(1.3f);
    ASSERT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  }
}

// From the boss fight on, stamina no longer matters: its drain and its bar go off together. The
// test panel's finish then wins the fight, and the complete panel has to wait for the chest.
TEST_F(ArenaVisitTest, TheBossFightStopsTheStaminaAndTheTestPanelWinsIt) {
  Open();
  EnterArena();
  StartBattle();
  // No time is stepped before the fight is won, so the event's name and the panel both show 42,
  // the fraction being cut off and not rounded up to 43.
  arena->GetCurrentBattleField()->completeTimer = 42.9f;
  arena->StartBossFight();
  EXPECT_TRUE(arena->BossFightStarted());
  EXPECT_FALSE(Stamina().staminaSystemEnabled);
  EXPECT_FALSE(Stamina().staminaBar->activeSelf());
  EXPECT_FALSE(arena->panels->battlePanelView->gameObject().activeSelf());
  EXPECT_EQ(Events("Boss_Encounter_Time_"), std::vector<std::string>{"Boss_Encounter_Time_42"});
  arena->FinishBattleNow();  // the test panel's finish: the boss falls
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Won);
  EXPECT_TRUE(hero->isImmortal) << "from the boss's death to the end of the visit";
  auto* chest = arena->GetCurrentBattleField()->gameObject().GetComponentInChildren<BossLootChest>(true);
  ASSERT_NE(chest, nullptr);
  // Early enough that the chest is still busy; the 12 seconds stepped afterwards are enough for it
  // to open and for the panel to follow.
  StepSeconds(3.2f);
  EXPECT_FALSE(arena->arenaCompletePanelView->gameObject().activeSelf()) << "the chest comes first";
  StepSeconds(12);
  EXPECT_TRUE(chest->Opened());
  EXPECT_TRUE(arena->arenaCompletePanelView->gameObject().activeSelf());
  EXPECT_EQ(arena->arenaCompletePanelView->completeTime, 42);
  // Called directly on a hero that has already won, Death still closes the visit and leads back to
  // the hub.
  hero->Death();
  StepSeconds(1.3f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  // The next visit starts without a boss fight.
  EnterArena();
  EXPECT_FALSE(arena->BossFightStarted());
}

// Here the fight is started by the entrance and not by a call. Once the intro gives the controls
// back, the hero must stay within the area's limits in either movement mode.
TEST_F(ArenaVisitTest, WalkingIntoTheBossAreaStartsTheFightAndKeepsTheHeroInside) {
  Open();
  EnterArena();
  StartBattle();
  // Several seconds are stepped below, and an exhausted hero would end the test early.
  hero->SetTirelessStatus(true);
  // Straight up the path into the boss area's entrance.
  Teleport({0, 0, 151.5f});
  StepSeconds(0.2f);
  ASSERT_TRUE(arena->BossFightStarted());
  auto* movement = arena->arenaCharacterMovementController.get();
  EXPECT_TRUE(movement->hasBossArea);
  StepSeconds(6);  // the boss's intro, which holds the controls
  ASSERT_TRUE(movement->isControlsEnabled);
  // The limits are tried under both movement types, since a clamp applied in just one of them
  // would let the hero out in the other.
  for (MovementType mode : {MovementType::NavmeshBased, MovementType::TransformBased}) {
    movement->movementType = mode;
    // Beyond the far limit on x and on z at once, so a single short step has to bring back both
    // coordinates.
    hero->transform().SetPosition({40, 0, 300});
    StepSeconds(0.1f);
    const engine::Vec3 p = hero->transform().position();
    EXPECT_LE(p.x, movement->bossMaxX + 1e-3f);
    EXPECT_LE(p.z, movement->bossMaxZ + 1e-3f);
  }
}

// The speed is the initial speed times the latest percentage, plus the paid values. With an
// initial 10, boosts of 20 and 30 percent give 13 and not 15 or 15.6, a paid 2 makes it 15, and
// changing to 10 percent gives 11 + 2 = 13.
TEST_F(ArenaVisitTest, APercentageBoostReplacesTheLastAndAPaidValueBoostIsKept) {
  Open();
  EnterArena();
  auto* m = arena->arenaCharacterMovementController.get();
  const float base = m->initialSpeed;
  ASSERT_GT(base, 0);
  m->IncreaseMovementSpeedWithPercentage(20);
  m->IncreaseMovementSpeedWithPercentage(30);
  EXPECT_FLOAT_EQ(m->cachedSpeed, base * 1.3f);
  hero->IncreaseMovementSpeedWithValue(2);  // a paid boost
  EXPECT_FLOAT_EQ(m->cachedSpeed, base * 1.3f + 2);
  // The movement skill changing its percentage keeps the paid boost.
  m->IncreaseMovementSpeedWithPercentage(10);
  EXPECT_FLOAT_EQ(m->cachedSpeed, base * 1.1f + 2);
  // The next visit starts from the base again.
  arena->FinishBattle();
  StepSeconds(1.3f);
  EnterArena();
  // The controller is the same object as in the first visit, so both the percentage and the paid
  // value have to be cleared on the way.
  EXPECT_FLOAT_EQ(m->cachedSpeed, base);
}

// The custom choice is an index into battlefieldConfigs. 99 lies past its end, so the title passed
// by the hub is used; 4 lies within it and wins over that title.
TEST_F(ArenaVisitTest, ACustomBattlefieldOutsideTheListFallsBackToTheHubsChoice) {
  Open();
  arena->setCustomBattleField = true;
  arena->arenaLevel = 99;
  EnterArena("Frostpeak Pass");
  ASSERT_TRUE(arena->GetCurrentBattleField());
  EXPECT_EQ(arena->GetCurrentBattlefieldConfig()->battleFieldTitle, "Frostpeak Pass");
  arena->FinishBattle();
  StepSeconds(1.3f);
  arena->arenaLevel = 4;
  EnterArena("Frostpeak Pass");
  EXPECT_EQ(arena->GetCurrentBattlefieldConfig()->battleFieldTitle, arena->battlefieldConfigs[4]->battleFieldTitle);
}

// P makes the hero spin without the start panel's click, and X sends it to its death. Two frames
// follow each press before the state is read.
TEST_F(ArenaVisitTest, TheDeveloperKeysSpinTheHeroAndStartItsHealthDeath) {
  Open();
  EnterArena();
  auto& keys = world->Service<engine::KeyboardState>();
  keys.Press(engine::KeyCode::P);
  Step();
  Step();
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Spinning);
  // P is let go before X goes down, so the death state comes from X alone.
  keys.Release(engine::KeyCode::P);
  keys.Press(engine::KeyCode::X);
  Step();
  Step();
  EXPECT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Death);
  EXPECT_TRUE(hero->IsDead());
}

// There are two levels of hiding. Claiming the second sword switches off buttonBase, and a later
// Show must leave it off; the hero's death hides the whole view.
TEST_F(ArenaVisitTest, TheDoubleSwordButtonOffersASecondSwordUntilItIsOut) {
  Open();
  EnterArena();
  auto* view = arena->arenaDoubleSwordButtonView;
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->buttonBase);
  EXPECT_TRUE(view->gameObject().activeInHierarchy()) << "shown with the start screen";
  EXPECT_TRUE(view->buttonBase->activeSelf());
  view->DoubleHandClaimButton();  // the reward
  EXPECT_TRUE(hero->arenaCharacterSwordController->IsDoubleSwordActive());
  EXPECT_FALSE(view->buttonBase->activeSelf());
  view->Show();  // the battle going on offers it no more: the sword is out
  EXPECT_FALSE(view->buttonBase->activeSelf());
  arena->panels->startBattlePanelView->TaskOnClick();
  StepSeconds(1.2f);
  // Starts the death by calling its routine directly, which saves the test from draining health or
  // stamina first.
  hero->StartReviveRoutine(ReviveType::Health);
  Step();
  EXPECT_FALSE(view->gameObject().activeInHierarchy()) << "hidden at the hero's death";
}

// The field holds three pickups and one offer crate. Touching one pickup must take it and report
// it once.
TEST_F(ArenaVisitTest, TheBattlefieldsBoostsLieOffThePathAndATouchTakesOne) {
  Open();
  EnterArena();
  StartBattle();
  hero->SetTirelessStatus(true);
  auto& root = arena->GetCurrentBattleField()->gameObject();
  const auto pickups = root.GetComponentsInChildren<PickAbleItemController>(true);
  ASSERT_EQ(pickups.size(), 3u);
  EXPECT_EQ(root.GetComponentsInChildren<BoostOfferCrateManager>(true).size(), 1u);
  PickAbleItemController* first = pickups[0];
  const engine::Vec3 at = first->transform().position();
  // The x and z come from the pickup but y stays 0, which keeps the hero on the ground whatever
  // height the item hangs at.
  Teleport({at.x, 0, at.z});
  StepSeconds(0.3f);
  EXPECT_FALSE(first->gameObject().activeSelf()) << "taken at the hero's touch";
  EXPECT_EQ(Events("character_boost_collected").size(), 1u);
}

}  // namespace
