// The runner's subscribers of the hit report: the run's total and best, combo texts on exact
// hit counts, the reset after a quiet spell, totals without numbers, nothing after the win.
#include "RunnerFixture.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/combat/DamageFeedback.h"
#include "game/ui/TextFeedback.h"

namespace {

using testing_support::RunnerTest;

// Hits go in through the signal bus rather than by direct calls, so the damage total, the combo
// texts and the damage numbers are tested as independent receivers of the same report.
class ComboManagerTest : public RunnerTest {
 protected:
  // The combo texts keep a pointer to this config, so it is a member and lives as long as the test
  // body runs.
  DamageTextConfig config;
  void SetUp() override {
    RunnerTest::SetUp();
    config.comboResetTime = 1;
    config.indicatorTexts = {{"GOOD!", 5, {0, 1, 0, 1}, engine::Vec3(1), 0.3f, engine::Vec3(0)},
                             {"GREAT!", 10, {0, 0, 1, 1}, engine::Vec3(1), 0.3f, engine::Vec3(0)}};
    texts().textConfig = &config;
    // The wait is a field of its own beside the config, so both are set to the same second.
    texts().waitForSeconds = config.comboResetTime;
    auto* ui = Managers::UIManager::I();
    ui->totalDamageText = world.CreateObject("TotalDamageText")->AddComponent<engine::ui::Text>();
    ui->highScoreText = world.CreateObject("HighScoreText")->AddComponent<engine::ui::Text>();
  }
  ComboManager& combo() { return *runner.combo; }
  combat::ComboTexts& texts() { return *runner.comboTexts; }
  // The two flags are independent: comboHit decides whether hitCount grows, and number decides
  // whether a DamageFeedback appears. The amount goes into the total in either case.
  void Report(int damage, bool comboHit, bool number = true) {
    combat::HitReport hit;
    hit.amount = damage;
    hit.position = engine::Vec3(0, 1, 5);
    hit.combo = comboHit;
    hit.number = number;
    bus->Fire(hit);
  }
  void ComboHit(int damage = 3) { Report(damage, true); }
  // The argument is a null pointer that only carries the type to look for and is never
  // dereferenced. Components already marked for destruction are left out of the count.
  int Live(auto* none) {
    using T = std::remove_pointer_t<decltype(none)>;
    int n = 0;
    for (auto* t : world.FindObjectsOfType<T>()) n += t->IsBeingDestroyed() ? 0 : 1;
    return n;
  }
  std::string DamageText() { return Managers::UIManager::I()->totalDamageText->text(); }
};

// Each count is taken right after its hit, so index 4 is the fifth hit and index 9 the tenth. The
// steps are short enough for the first text to be still alive when the second appears, and 11 hits
// of 3 make 33.
TEST_F(ComboManagerTest, ComboTextsShowOnTheFifthAndTenthHitOnly) {
  std::vector<int> textsAfterHit;
  for (int hit = 1; hit <= 11; ++hit) {
    ComboHit();
    textsAfterHit.push_back(Live(static_cast<TextFeedback*>(nullptr)));
    Step();
  }
  EXPECT_EQ(textsAfterHit, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(texts().hitCount, 11);
  EXPECT_EQ(combo().totalDamage, 33);
}

// A gap of 0.8 s is under the reset time of 1 s, so the count goes on to five. A gap of 1.2 s is
// over it, and the count drops to 0 before the next hit arrives.
TEST_F(ComboManagerTest, AQuietSpellLongerThanTheResetTimeRestartsTheCountAtOne) {
  for (int i = 0; i < 4; ++i) ComboHit();
  StepSeconds(0.8f);
  ComboHit();  // within the reset time: the fifth
  EXPECT_EQ(texts().hitCount, 5);
  StepSeconds(1.2f);
  EXPECT_EQ(texts().hitCount, 0);
  ComboHit();
  EXPECT_EQ(texts().hitCount, 1);
}

// The second report carries no number, so the count of live numbers stays at 1 while the total
// grows from 7 to 27.
TEST_F(ComboManagerTest, EveryReportedHitSpawnsANumberButTotalOnlyHitsDoNot) {
  Report(7, false);
  EXPECT_EQ(Live(static_cast<DamageFeedback*>(nullptr)), 1);
  EXPECT_EQ(texts().hitCount, 0);  // not a combo hit
  Report(20, false, false);
  EXPECT_EQ(Live(static_cast<DamageFeedback*>(nullptr)), 1);
  EXPECT_EQ(combo().totalDamage, 27);
  StepSeconds(2);
  EXPECT_EQ(Live(static_cast<DamageFeedback*>(nullptr)), 0);  // destroyed when its move ends
}

// The fallback of -1 shows that nothing is stored while the run lasts, although the text already
// reads 120. Entering Won writes the value, and SetHighScoreText then loads it as the best and
// starts the total again from 0.
TEST_F(ComboManagerTest, TheBestIsStoredOnlyAtTheWinAndShownFromTheNextLevel) {
  ComboHit(60);
  ComboHit(60);
  EXPECT_EQ(Managers::UIManager::I()->highScoreText->text(), "Best:    120");  // shown at once
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, -1), -1);
  player().SetState(PlayerState::Won);
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, -1), 120);
  ComboHit(50);  // after the win: not counted
  EXPECT_EQ(combo().totalDamage, 120);
  combo().SetHighScoreText();  // the next level
  EXPECT_EQ(combo().bestDamage, 120);
  EXPECT_EQ(combo().totalDamage, 0);
  EXPECT_EQ(DamageText(), "Damage:    0");
}

}  // namespace
