// The runner player: state entries, the order in which a body contact is matched, the level
// end through the finish line and a level-end target, the spin and the passes to the hub.
#include "RunnerFixture.h"
#include "engine/di/SignalBus.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/contracts/PickupContracts.h"
#include "game/runner/levelend/LevelEndGoal.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwordArea.h"
#include "game/ui/TextFeedback.h"

namespace {

using testing_support::RunnerTest;

// Stands in for a collectable and counts how often the player takes it.
class FakePickup : public engine::Component, public ICollectable {
 public:
  int collected = 0;
  void OnCollected() override { ++collected; }
};

// The newBest answer selects which of the two completion delays the player uses, and the counter
// shows that the finish line asked for the measure points.
class FakeBoard : public IHighScoreBoard {
 public:
  bool newBest = false;
  int measured = 0;
  void SetHighScoreMeasurePoints(engine::Transform&, engine::Transform&) override { ++measured; }
  bool HighScoreCheck() override { return newBest; }
};

// Only passes to the hub are counted; the other two calls do nothing because no test here depends
// on them.
class FakeHub : public IRunnerHub {
 public:
  int toHub = 0;
  void PassToHub() override { ++toHub; }
  void PassToArena(const BattlefieldConfigSO*, bool) override {}
  void OnSessionBeganPassToHub() override {}
};

// Contacts are handed straight to OnTriggerEnter, so these tests cover how the player reacts to a
// collider and do not depend on the physics step finding the overlap.
class PlayerControllerTest : public RunnerTest {
 protected:
  // The caller adds the component or tag that gives the object its meaning, and this has to happen
  // before the collider is passed to the player.
  engine::Collider* Touchable(const char* name) {
    auto* obj = world.CreateObject(name);
    auto* c = obj->AddComponent<engine::BoxCollider>();
    c->SetIsTrigger(true);
    return c;
  }
  void FirstTouch() { runner.swerve->PointerDown(nullptr); }
};

// The second touch must not raise the start event again. After one second the distance run equals
// the speed in metres per second, with 0.2 m allowed for the steps.
TEST_F(PlayerControllerTest, TheFirstTouchStartsTheRunOncePerLevel) {
  EXPECT_EQ(player().GetState(), PlayerState::Idle);
  int started = 0;
  runner.swerve->OnGameIsStarted.Add([&] { ++started; });
  FirstTouch();
  FirstTouch();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(player().GetState(), PlayerState::Playing);
  EXPECT_TRUE(player().isRotateEnabled);
  EXPECT_TRUE(player().playerAC->GetBool(RunnerAnim::IS_ROTATE));
  EXPECT_TRUE(runner.mover->isMovementEnabled);
  EXPECT_EQ(Managers::UIManager::I()->currentState, Managers::UIState::Playing);
  StepSeconds(1);
  EXPECT_NEAR(runner.mover->transform().position().z, runner.mover->decidedMovementSpeed, 0.2f);
}

// Unlike Won, Fail leaves the spin and the forward movement running, so whoever sets it has to
// stop them separately if that is wanted.
TEST_F(PlayerControllerTest, FailOnlyRecordsTheState) {
  FirstTouch();
  player().SetState(PlayerState::Fail);
  EXPECT_EQ(player().GetState(), PlayerState::Fail);
  EXPECT_TRUE(player().isRotateEnabled);
  EXPECT_TRUE(runner.mover->isMovementEnabled);
}

// At speed 2 and a fixed step of 0.02 s, one step turns him 2 * 0.02 * 100 = 4 degrees.
TEST_F(PlayerControllerTest, TheSwordmanSpinsBySpeedTimesFixedStepTimesAHundredDegrees) {
  FirstTouch();
  // The first touch recomputes the spin speed, so the value is set after it.
  player().playerUpgradeController->swordmanRotateSpeed = 2;
  engine::Transform& sw = player().swordmanTr->transform();
  const engine::Quat before = sw.rotation();
  world.Run(1, world.clock().fixedDeltaTime);
  // The inverse of the old rotation times the new one leaves just the turn made in this step,
  // whatever direction he faced before.
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * sw.rotation()));
  EXPECT_NEAR(turned, 2 * world.clock().fixedDeltaTime * 100, 0.05f);
}

// The object carries both a rack and a pickup, and the rack is matched first, so the pickup is
// left alone. The second object shows that a pickup does act when nothing ahead of it matches.
TEST_F(PlayerControllerTest, ABodyContactActsOnTheFirstMatchOnly) {
  board->unlocked = 3;
  engine::Collider* both = Touchable("RackAndPickup");
  auto* rack = both->gameObject().AddComponent<SwordArea>();
  auto* pickup = both->gameObject().AddComponent<FakePickup>();
  rack->collectableSwordList.push_back(LaySword(4));
  player().OnTriggerEnter(*both);
  EXPECT_EQ(pickup->collected, 0);
  EXPECT_EQ(swords().HeldCount(), 1);
  EXPECT_FALSE(both->enabled());  // a rack is taken once

  engine::Collider* alone = Touchable("Pickup");
  auto* p = alone->gameObject().AddComponent<FakePickup>();
  player().OnTriggerEnter(*alone);
  EXPECT_EQ(p->collected, 1);
}

TEST_F(PlayerControllerTest, TheFinishLineStartsTheLevelEnd) {
  FakeBoard scores;
  player().highScoreManager = &scores;
  FirstTouch();
  engine::Collider* finish = Touchable("Finish");
  finish->gameObject().SetTag(Keys::TAG_FINISH);
  player().OnTriggerEnter(*finish);
  EXPECT_EQ(player().GetState(), PlayerState::LevelEnd);
  EXPECT_EQ(scores.measured, 1);
  EXPECT_EQ(Managers::UIManager::I()->currentState, Managers::UIState::LevelEnd);
  EXPECT_TRUE(runner.mover->isMovementEnabled);  // he runs on along the level-end road
}

// Both cases run on the same player, so each pass first puts back the game state, the event memory
// and the player state. The state is checked 0.1 s before the delay ends and again 0.05 s after
// it, which pins the delay to 1.25 s or 2 s within that window.
TEST_F(PlayerControllerTest, ALevelEndTargetWinsAndCompletesAfterTheBestScoreDelay) {
  struct Case {
    bool newBest;
    float delay;
  };
  for (Case c : {Case{false, 1.25f}, Case{true, 2.0f}}) {
    Managers::GameManager::I()->SetState(Managers::GameState::Playing);
    engine::services::EventLog::Default().ClearMemory();
    FakeBoard scores;
    scores.newBest = c.newBest;
    player().highScoreManager = &scores;
    player().SetState(PlayerState::Idle);
    FirstTouch();
    // The start flag is cleared by hand because both cases share one runner and the second needs a
    // first touch of its own.
    runner.swerve->isGameStarted = false;
    engine::Collider* row = Touchable("Hex");
    // Rows count from zero while the event counts from one, so row 0 is reported as "1".
    row->gameObject().AddComponent<LevelEndGoal>()->levelEndRowIndex = 0;
    player().OnTriggerEnter(*row);
    EXPECT_EQ(player().GetState(), PlayerState::Won);
    EXPECT_FALSE(player().playerCollider->enabled());  // the level ends once
    auto reached = Events("level_end_reached_hex_count");
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(Param(reached[0], "count"), "1");
    StepSeconds(c.delay - 0.1f);
    EXPECT_NE(Managers::GameManager::I()->State, Managers::GameState::Finished) << c.delay;
    StepSeconds(0.15f);
    EXPECT_EQ(Managers::GameManager::I()->State, Managers::GameState::Finished) << c.delay;
    // The score board lives only for this pass of the loop, so the player must let go of it before
    // it goes out of scope.
    player().highScoreManager = nullptr;
  }
}

// The same wall costs 4 at each contact: 10, 6, 2, and then 0 because the loss stops there instead
// of reaching -2. All three contacts show a text, including the last one, which could not take the
// full amount.
TEST_F(PlayerControllerTest, ACountedObstacleCostsPowerAtEveryContact) {
  engine::Collider* wall = Touchable("Wall");
  auto* obstacle = wall->gameObject().AddComponent<CountObstacleBase>();
  obstacle->devolveAmount = 4;
  player().clothesController->totalExp = 10;  // outside a run a loss stops only at 0
  player().OnTriggerEnter(*wall);
  player().OnTriggerEnter(*wall);
  EXPECT_FLOAT_EQ(player().clothesController->totalExp, 2);
  player().OnTriggerEnter(*wall);
  EXPECT_FLOAT_EQ(player().clothesController->totalExp, 0);
  EXPECT_EQ(world.FindObjectsOfType<TextFeedback>().size(), 3u);
}

// Winning has to undo everything the first touch started, and the held sword must stop dealing
// damage too. The speed goes to 0 along with the movement flag.
TEST_F(PlayerControllerTest, WinningDropsTheHeldSwordsAndStopsTheRun) {
  board->unlocked = 2;
  FirstTouch();
  CollectableSword* held = LaySword(5);
  swords().CollectSingleSword(*held);
  player().SetState(PlayerState::Won);
  EXPECT_FALSE(held->canDamage);
  EXPECT_FALSE(player().isRotateEnabled);
  EXPECT_FALSE(runner.mover->isMovementEnabled);
  EXPECT_EQ(runner.mover->movementSpeed, 0);
}

// The first pass finds no stored index and raises it from 0 to 1. With 3 already stored, the
// second pass leaves it alone, so progress is never set back to 1.
TEST_F(PlayerControllerTest, PassingToTheHubRaisesTheLevelEndSwordIndexOnlyFromZero) {
  FakeHub hub;
  player().hubManager = &hub;
  player().PassToHubDirectly();
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0), 1);
  EXPECT_TRUE(SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false));
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::HIGH_SCORE, 0), 1);
  EXPECT_EQ(hub.toHub, 1);
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, 3);
  player().PassToHubDirectly();
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0), 3);
}

// With the hub as the current scene the signal is ignored and the runner stays active. Once the
// scene type is Runner, leaving switches off both the root object and the player's collider.
TEST_F(PlayerControllerTest, LeavingSignalsActOnlyWhileTheRunnerIsCurrent) {
  auto* gm = Managers::GameManager::I();
  gm->SetPlaySceneType(PlaySceneType::Hub);
  player().OnPlayerLeaveRunnerToHub();
  EXPECT_TRUE(runner.root->activeSelf());
  gm->SetPlaySceneType(PlaySceneType::Runner);
  player().OnPlayerLeaveRunnerToArena();
  EXPECT_FALSE(runner.root->activeSelf());
  EXPECT_FALSE(player().playerCollider->enabled());
}

}  // namespace
