// The testers' panel in the real game, driven through its own controls: typed currency
// amounts, a typed level that is the level played, win and fail, the jump to the level-end
// sword, its zoom and frame-rate button, and a save wipe that the quit path cannot undo.
#include "game/composition/GameTestPanel.h"

#include <gtest/gtest.h>

#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontChoice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/runner/player/LevelEndSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "support/GameSessionFixture.h"

namespace {

using CurrencySystem::CurrencyManager;
using Managers::GameManager;

// Drives the panel through its real buttons and fields, so a renamed canvas object fails here by
// name. The panel pointer is set by Open() and belongs to the session that Open() launched.
class GameTestPanelTest : public testing_support::GameSessionTest {
 protected:
  void Open() {
    Launch();
    Click("TestPanelButton");
    panel = world->FindObjectOfType<GameTestPanel>();
    ASSERT_NE(panel, nullptr);
  }
  void Click(const std::string& name) {
    // A fatal assertion leaves only this helper, not the calling test: after a button that is not
    // found the test goes on, with the failure recorded. The step afterwards lets the game act on
    // the click before anything is checked.
    ASSERT_TRUE(engine::ui::ClickByName(*world, name)) << name;
    Step();
  }
  // Types into a field; the edit ends with the next click elsewhere.
  void Type(const std::string& field, const std::string& text) {
    // Emptied first so that the typed text becomes the whole content. The level test types 3 twice
    // in a row, which could otherwise read as 33.
    engine::ui::FindCanvasObject(*world, field)->GetComponent<engine::ui::InputField>()->SetTextWithoutNotify("");
    Click(field);
    world->Service<engine::ui::EventSystem>().TypeText(text);
    Click("TestPanelTitle");
  }
  Managers::LevelManager& Levels() { return *GameManager::I()->levelManager; }
  GameTestPanel* panel = nullptr;
};

TEST_F(GameTestPanelTest, ATypedAmountSetsTheCurrencyAndCountsTheDifferenceAsTheLevelsMoney) {
  Open();
  CurrencyManager& cm = *CurrencyManager::I();
  // Brings the balance to exactly 120 whatever the session started with. The level's money is read
  // only after this, so the typed 500 must add 500 - 120 = 380 to it.
  cm.IncreaseMoney(120 - cm.GetCurrentDollarAmount(), false);
  const float levelMoney = cm.GetMoneyInLevel();
  Type("MoneyInputField", "500");
  EXPECT_FLOAT_EQ(cm.GetCurrentDollarAmount(), 500);
  EXPECT_FLOAT_EQ(cm.GetMoneyInLevel() - levelMoney, 380);

  // None of these is a number, so the balance must stay at 500 instead of falling to zero. The
  // update is called directly here, without typing and leaving the field.
  for (const char* text : {"", "   ", "-"}) {
    panel->moneyInputField->SetTextWithoutNotify(text);
    panel->UpdateMoneyValue();
    EXPECT_FLOAT_EQ(cm.GetCurrentDollarAmount(), 500) << '"' << text << '"';
  }
  Type("DiamondInputField", "40");
  Type("TicketInputField", "7");
  Type("CoinInputField", "900");
  // The spaces around the number are ignored, and 12 is set.
  Type("SpoilsOfWarInputField", " 12 ");
  EXPECT_FLOAT_EQ(cm.GetCurrentDiamondAmount(), 40);
  EXPECT_FLOAT_EQ(cm.GetCurrentSkipItAmount(), 7);
  EXPECT_FLOAT_EQ(cm.GetCurrentCoinAmount(), 900);
  EXPECT_FLOAT_EQ(cm.GetCurrentSpoilsOfWarAmount(), 12);
}

TEST_F(GameTestPanelTest, ATypedLevelNumberIsTheLevelThatIsPlayed) {
  Open();
  struct Case {
    const char* typed;
    // The repeated 3 shows that asking for the level already being played loads it again and does
    // not move on to the next one. Going back to 1 and then up to 10 shows that the order does not
    // matter.
    int levelNumber;  // as shown; the level list's index is one less
  } cases[] = {{"3", 3}, {"3", 3}, {"1", 1}, {"10", 10}};
  for (const Case& c : cases) {
    Type("CustomLevelInputField", c.typed);
    Click("LoadCustomLevelButton");
    StepSeconds(0.2f);
    EXPECT_EQ(Levels().LevelNumber(), c.levelNumber) << c.typed;
    EXPECT_EQ(world->FindObjectOfType<Managers::LevelManagerSOMode>()->GetOriginalLevelID(), c.levelNumber - 1)
        << c.typed;
    // The saved count must agree with the typed level as well: typing 3 stores 2, so a later start
    // would go on from the same level.
    EXPECT_EQ(engine::KeyedStore::Default()->LoadInt(Keys::PLAYED_LEVEL_COUNT, -1), c.levelNumber - 1);
  }
  // Empty text is no number, 0 and -4 lie below the first level, and 9999999999 is too large for
  // an int. Each is ignored, so level 10 from the last case above stays.
  for (const char* bad : {"", "0", "-4", "9999999999"}) {
    panel->customLevelInputField->SetTextWithoutNotify(bad);
    Click("LoadCustomLevelButton");
    EXPECT_EQ(Levels().LevelNumber(), 10) << bad;
  }
}

// Text counts as a number only if all of it, apart from spaces around it, is one: 12abc and 1 2
// are refused, and so are inf and nan, which the standard library's float parsing would accept.
// The integer form also refuses 2.5, and 99999999999, which fits a float but exceeds the int limit
// of 2147483647.
TEST(TestPanelNumbers, OnlyAWholeTextIsANumber) {
  struct Case {
    const char* text;
    bool number, integer;
    float value;
  } cases[] = {{"500", true, true, 500},   {" 12 ", true, true, 12}, {"+7", true, true, 7},
               {"-3", true, true, -3},     {"2.5", true, false, 2.5f}, {"", false, false, 0},
               {"  ", false, false, 0},    {"12abc", false, false, 0}, {"1 2", false, false, 0},
               {"inf", false, false, 0},   {"nan", false, false, 0},  {"99999999999", true, false, 99999999999.0f}};
  for (const Case& c : cases) {
    float f = -1;
    int i = -1;
    EXPECT_EQ(ParseTestNumber(c.text, f), c.number) << c.text;
    EXPECT_EQ(ParseTestInteger(c.text, i), c.integer) << c.text;
    // Outputs are compared only after success; nothing is promised here about what a failed parse
    // leaves in them.
    if (c.number) {
      EXPECT_FLOAT_EQ(f, c.value) << c.text;
    }
    if (c.integer) {
      EXPECT_EQ(i, static_cast<int>(c.value)) << c.text;
    }
  }
}

TEST_F(GameTestPanelTest, WinFromTheStartPanelStartsTheRunAndWinsItFailLosesIt) {
  Open();
  ASSERT_EQ(PlayerController::I()->GetState(), PlayerState::Idle);
  // The player is still idle, so this one click has to start the run as well as win it.
  Click("TestLevelCompletedButton");
  EXPECT_EQ(PlayerController::I()->GetState(), PlayerState::Won);
  EXPECT_EQ(Managers::UIManager::I()->currentState, Managers::UIState::Won);
  EXPECT_EQ(Levels().levelCounter, 1);

  // Neither idle nor playing: nothing more happens.
  Click("TestLevelCompletedButton");
  // A second win would raise the counter to 2 and skip a level.
  EXPECT_EQ(Levels().levelCounter, 1);

  // Leaves the won state first, because the fail button also acts only when the player is idle or
  // playing.
  GameManager::I()->PassToNextLevel();
  Click("TestLevelFailedButton");
  EXPECT_EQ(Managers::UIManager::I()->currentState, Managers::UIState::Lost);
}

TEST_F(GameTestPanelTest, RunActionsDoNothingOutsideTheRunner) {
  Open();
  // Only the scene type changes; the runner's objects are still there and the player is idle. The
  // buttons would find everything they need, so it is the scene check alone that stops them.
  GameManager::I()->SetPlaySceneType(PlaySceneType::Hub);
  Click("TestLevelCompletedButton");
  Click("TestLevelFailedButton");
  Type("CustomLevelInputField", "4");
  Click("LoadCustomLevelButton");
  EXPECT_EQ(PlayerController::I()->GetState(), PlayerState::Idle);
  EXPECT_EQ(GameManager::I()->State, Managers::GameState::Playing);
  EXPECT_EQ(Levels().LevelNumber(), 1);
}

TEST_F(GameTestPanelTest, TheJumpToTheLevelEndSwordStartsTheRunTwentyFiveUnitsBeforeIt) {
  Open();
  Type("CustomLevelInputField", "2");  // the level with a level-end sword
  Click("LoadCustomLevelButton");
  StepSeconds(0.2f);
  LevelEndSword* sword = world->FindObjectOfType<LevelEndSword>();
  ASSERT_NE(sword, nullptr);
  // The distance is measured from the sword's parent and not from the sword itself. This and x are
  // read before the click, since the click also starts the run.
  const float targetZ = sword->transform().parent()->position().z;
  const float x = MovementController::I()->transform().position().x;
  Click("TeleportToLevelEndSwordButton");
  // The run started; 25 units before the sword lie on its level-end road.
  EXPECT_NE(PlayerController::I()->GetState(), PlayerState::Idle);
  // The tolerance allows for the running player moving during the step that follows the click.
  EXPECT_NEAR(MovementController::I()->transform().position().z, targetZ - 25, 0.5f);
  EXPECT_FLOAT_EQ(MovementController::I()->transform().position().x, x);
}

TEST_F(GameTestPanelTest, ZoomStepsAreUndoneWhenThePanelIsShownAgainAndTheFrameRateButtonTellsItsState) {
  Open();
  for (int i = 0; i < 10; ++i) Click("ZoomInButton");
  EXPECT_NEAR(panel->transform().localScale().x, 1.5f, 1e-4);
  // The first click hides the panel and the second shows it again, which brings the scale back to
  // 1.
  Click("TestPanelButton");
  Click("TestPanelButton");
  EXPECT_NEAR(panel->transform().localScale().x, 1.0f, 1e-4);

  Click("FPSCounterButton");
  EXPECT_EQ(panel->counterButtonText->text(), "On");
  EXPECT_NE(engine::ui::FindCanvasObject(*world, "FPSText"), nullptr);
  Click("FPSCounterButton");
  EXPECT_EQ(panel->counterButtonText->text(), "Off");
  EXPECT_EQ(engine::ui::FindCanvasObject(*world, "FPSText"), nullptr);
}

TEST_F(GameTestPanelTest, AWipeStaysWipedThroughTheQuitPathAndTheNextLaunchStartsFresh) {
  Open();
  Type("MoneyInputField", "777");
  Click("TestLevelCompletedButton");  // level counters and statistics saved
  // Makes sure something was saved; without it, the missing key after the wipe would prove
  // nothing.
  ASSERT_TRUE(engine::KeyedStore::Default()->HasKey(Keys::PLAYED_LEVEL_COUNT));
  Click("ClearSaveDataButton");
  Type("MoneyInputField", "888");  // changes after the wipe are not kept either
  // Closing runs the quit path, which would normally save the current state, including the 888
  // typed after the wipe.
  Close();

  {
    // Reads what is really on disk, through a store of its own. The block releases that store
    // before the next launch opens the same folder.
    auto store = engine::KeyedStore::Open(dir.path());
    EXPECT_FALSE(store->HasKey(Keys::PLAYED_LEVEL_COUNT));
    EXPECT_FALSE(store->HasKey(Keys::SOUNDS_ENABLED));
  }
  Launch();
  EXPECT_EQ(Levels().levelCounter, 0);
  // A fresh save starts with 50, so neither 777 nor 888 came back.
  EXPECT_FLOAT_EQ(CurrencyManager::I()->GetCurrentDollarAmount(), 50);
}

}  // namespace

TEST_F(GameTestPanelTest, TheHubButtonTakesTheRunnerToTheHub) {
  Open();
  // Makes sure the game does not start in the hub, so that the check after the wait is due to the
  // button.
  ASSERT_FALSE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  Click("TestPassToHubButton");
  StepSeconds(1.5f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  EXPECT_EQ(Managers::UIManager::I()->currentState, Managers::UIState::HubView);
}

namespace {

// The developer tools on the panel: the font of every text, a record and reset of which
// screens are shown, and the publisher's offer check two seconds after the start.
TEST_F(GameTestPanelTest, TheFontButtonsRestyleEveryTextAndTheScreensAreRecordedAndReset) {
  // The log is shared by the whole process, so events from launches in earlier tests would break
  // the count of exactly one below.
  engine::services::EventLog::Default().ClearMemory();
  Open();
  auto text = [this](const char* name) {
    return engine::ui::FindCanvasObject(*world, name)->GetComponent<engine::ui::Text>()->text();
  };
  Click("NextFontButton");
  EXPECT_EQ(engine::ui::FontChoice::Current().regular, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  EXPECT_EQ(text("FontIndexText"), "1");
  Click("NextFontButton");
  Click("NextFontButton");  // stays at the last
  EXPECT_EQ(text("FontIndexText"), "2");
  EXPECT_EQ(engine::ui::FontChoice::Current().bold, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");
  // From index 2 this goes to 1, then 0, and stays there, so both ends of the list hold. It also
  // leaves the process-wide font at its default for later tests.
  for (int i = 0; i < 3; ++i) Click("PreviousFontButton");
  EXPECT_EQ(engine::ui::FontChoice::Current(), engine::ui::FontChoice::Default());

  ASSERT_TRUE(engine::ui::FindCanvasObject(*world, "StartPanel"));
  // Has to come before the clean-up: the reset brings back the screens that were shown when the
  // record was made.
  Click("RecordShownButton");
  Click("CleanScreenButton");
  EXPECT_FALSE(engine::ui::FindCanvasObject(*world, "StartPanel"));
  EXPECT_FALSE(engine::ui::FindCanvasObject(*world, "GamePanel"));
  Click("ResetShownButton");
  EXPECT_TRUE(engine::ui::FindCanvasObject(*world, "StartPanel"));
  EXPECT_TRUE(engine::ui::FindCanvasObject(*world, "GamePanel"));

  // Holds only while less than two seconds of game time have passed. Each click above costs a
  // step, so many more of them, or a longer wait, before this line would let the check fire early.
  EXPECT_TRUE(engine::services::EventLog::Default().Events("publisher", "can_show_offer").empty());
  StepSeconds(2.1f);
  const auto asked = engine::services::EventLog::Default().Events("publisher", "can_show_offer");
  ASSERT_EQ(asked.size(), 1u);
  // The parameters are read by position and exact type: the text first, then the number as a
  // double. Another type in either place would throw.
  EXPECT_EQ(std::get<std::string>(asked[0].params[0].value), "app_opened");
  EXPECT_EQ(std::get<double>(asked[0].params[1].value), 100.0);
}

}  // namespace
