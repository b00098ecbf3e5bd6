// The offers in the real game: which pop-ups a level load queues and in which order, their
// claims and refusals, the power-up buttons' per-level order and the double sword.
#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

#include "BundleOffersOff.h"
#include "GameSessionFixture.h"
#include "engine/services/Ads.h"
#include "engine/store/KeyedStore.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/MergeViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/OfferRewardedButtons.h"
#include "game/monetisation/PowerUpButtons.h"
#include "game/monetisation/PowerUpOfferViews.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/UpgradeOfferViews.h"
#include "game/runner/levelend/SkinConfig.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/OrbitalOrbController.h"
#include "game/ui/UIObjectTransition.h"

namespace {

using engine::services::AdNetwork;
using engine::services::RewardedAdResult;
using Managers::UIState;
using nlohmann::json;

// Remote block of a pop-up offer, in the JSON shape the game reads: shown first at level `first`,
// then every `cycle` levels, with 0 meaning that one level only. Cadence(3, 4) is due at 3, 7, 11.
json Cadence(int first, int cycle, bool enabled = true) {
  return {{"firstOfferLevel", first}, {"offerLevelCycle", cycle}, {"isEnabled", enabled}};
}
// The power-ups' block names its period buttonLevelCycle, not offerLevelCycle. With isEnabled
// false the tests below see just the start-screen button; with true the power-up comes as a pop-up
// in the offer queue and its button stays away.
json Buttons(int first, int cycle, bool enabled = false) {
  return {{"firstOfferLevel", first}, {"buttonLevelCycle", cycle}, {"isEnabled", enabled}};
}

// Every offer off unless a test switches it on.
json AllOffersOff() {
  json blocks;
  for (const char* key : {"bambooOfferOptions", "stickmanUpgradeOfferConfig", "collectableSwordCountUpgradeOffer",
                          "gateCapacityUpgradeOffer", "blockUpgradeOfferConfig", "doubleSwordOfferConfig"})
    blocks[key] = Cadence(0, 0, false);
  // Level 100 lies above each level this file loads, so the buttons stay off without a separate
  // switch.
  for (const char* key : {"damageAuraOfferConfig", "lengthAuraOfferConfig", "rotateSpeedAuraOfferConfig",
                          "orbitalOrbOfferConfig"})
    blocks[key] = Buttons(100, 0);
  blocks["IAPConfig"] = testing_support::IAPConfigWithoutBundleOffers();
  return blocks;
}

// Fixture for a whole game session. LaunchAt seeds the remote config and the save before the game
// starts; the helpers then look up managers and views on each call rather than keep pointers from
// an earlier launch.
class OfferPopupsTest : public testing_support::GameSessionTest {
 protected:
  // The next launch starts at level n with these remote blocks (over every offer off).
  void LaunchAt(int level, const json& blocks, const std::vector<std::pair<const char*, int>>& saved = {}) {
    // A test's block replaces the switched-off one whole, with no merging of fields, so it has to
    // carry all its keys. Passing {} leaves all offers off.
    json all = AllOffersOff();
    for (const auto& [key, value] : blocks.items()) all[key] = value;
    ServeRemoteConfig(all);
    {
      // The store handle dies with this block, so the seeded values are handed over before Launch
      // runs.
      auto store = engine::KeyedStore::Open(dir.path());
      // The save counts played levels from zero: to start at level 3, 2 is stored.
      store->SaveInt(Keys::PLAYED_LEVEL_COUNT, level - 1);
      for (const auto& [key, value] : saved) store->SaveInt(key, value);
    }
    Launch();
  }
  template <class V>
  V* View() {
    return ViewManager::I()->GetView<V>();
  }
  template <class B>
  B* Button() {
    return world->FindObjectOfType<B>(true);
  }
  // A null view counts as not shown. EXPECT_FALSE(Shown(x)) therefore also passes when the view
  // doesn't exist at all, while the positive checks do prove it is there.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  OfferManager& Offers() { return *OfferManager::I(); }
  UIState State() { return Managers::UIManager::I()->currentState; }
  AdNetwork& Network() { return world->Service<AdNetwork>(); }
  void Tickets(float amount) { CurrencySystem::CurrencyManager::I()->SetSkipIt(amount); }
  void FinishedAds() {
    Network().SetRewardedReady(true);
    Network().SetRewardedResult(RewardedAdResult::Finished);
  }
  // The fallback is 0, so a result of 0 can't tell a key that was not written from a stored zero.
  int Stored(const char* key) { return SaveManager::LoadValue(key, 0); }
  bool StoredFlag(const std::string& key) { return SaveManager::LoadValue(key, false); }
  // A new decision at another level, as a level load makes it.
  void LoadLevel(int level) {
    // The counter is zero-based. A running aura is stopped first, since it keeps its own button
    // hidden, and Init is set before GetOffer because GetOffer moves the state on to OfferView
    // when something is due; in the reverse order that state would be lost.
    Managers::LevelManager::I()->levelCounter = level - 1;
    if (auto* auras = PlayerController::I()->auraController.get()) auras->StopAura();
    Managers::UIManager::I()->SetState(UIState::Init);
    Offers().GetOffer();
  }
};

// Covers the due rule by itself, without a game session; the pop-up tests below rely on it through
// their first level and cycle.
TEST(OfferCadence, DueAtTheFirstLevelThenEveryCycle) {
  struct Case {
    int n, first, cycle;
    bool due;
  };
  // With first 3 and cycle 4, level 11 is due because 11 - 3 = 8 is two whole cycles, and level 2
  // is not, as it lies before the first. Cycle 0 must be handled apart from the division: 5 is
  // due, 6 is not. A negative cycle works like its positive value: 7 - 3 = 4 divides by -4, 8 - 3
  // = 5 doesn't.
  const Case cases[] = {{3, 3, 4, true},  {7, 3, 4, true},  {11, 3, 4, true}, {4, 3, 4, false},
                        {2, 3, 4, false}, {5, 5, 0, true},  {6, 5, 0, false}, {4, 5, 0, false},
                        {7, 3, -4, true}, {8, 3, -4, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsOfferLevelDue(c.n, c.first, c.cycle), c.due) << c.n << " " << c.first << " " << c.cycle;
}

// Both offers are due at level 3. The bamboo one opens and the gate one waits, so the queue count
// below is 1: the offer on screen has already left the queue.
TEST_F(OfferPopupsTest, DueOffersShowOneAfterAnotherAndAClaimRaisesItsLevelOnce) {
  LaunchAt(3, {{"bambooOfferOptions", Cadence(3, 4)}, {"gateCapacityUpgradeOffer", Cadence(3, 0)}},
           {{"bambooLevel", 2}});
  auto* bamboo = View<BambooUpgradeOfferView>();
  auto* gate = View<GateCapacityOfferView>();
  ASSERT_TRUE(Shown(bamboo));
  EXPECT_FALSE(Shown(gate));
  EXPECT_EQ(State(), UIState::OfferView);
  EXPECT_TRUE(Offers().isAnyOfferDisplaying);
  EXPECT_EQ(Offers().GetAvailableOffersOnCurrentLevelCount(), 1);
  // The first of a batch keeps its own refusal delay.
  EXPECT_FLOAT_EQ(bamboo->noThanksButtonTransition->turnOnDelayTime, 1.5f);
  // Entries 2 and 3 of the bamboo pictures, read as levels 3 and 4.
  EXPECT_EQ(bamboo->currentLevelText->text(), "Level 3");
  EXPECT_EQ(bamboo->nextLevelText->text(), "Level 4");
  EXPECT_EQ(bamboo->currentLevelImage->sprite(), "offer_bamboo_3");
  EXPECT_EQ(bamboo->nextLevelImage->sprite(), "offer_bamboo_4");
  EXPECT_EQ(bamboo->newValue->text(), "4");

  int claims = 0;
  auto id = Offers().OnOfferClaim.Add([&] { ++claims; });
  Tickets(10);
  auto* claim = Button<BambooUpgradeOfferRewardedButton>();
  claim->OnButtonClick();
  // The listener holds a reference to the local counter, so it is taken off again as soon as the
  // one claim has been made.
  Offers().OnOfferClaim.Remove(id);
  EXPECT_EQ(Stored("bambooLevel"), 3);
  // The 3 in this key is the runner level, not the new bamboo level, which just happens to be 3 as
  // well. The swordman test below shows the difference: its flag also ends in 3 while
  // swordmanLevel is 1.
  EXPECT_TRUE(StoredFlag("isBambooOfferClaimedLevel3"));
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(Shown(bamboo));
  ASSERT_TRUE(Shown(gate));
  EXPECT_TRUE(Offers().isAnyOfferDisplaying);
  // Later offers of the batch wait the manager's delay for their refusal.
  Offers().nextOffersNoThanksButtonTurnOnDelayTime = 2.5f;
  // The gate pop-up is already open from the claim. It is hidden and queued again so that
  // ShowOffer applies the delay set just above.
  gate->Hide();
  Offers().AddOfferToOpenableOffers(gate);
  Offers().ShowOffer();
  EXPECT_FLOAT_EQ(gate->noThanksButtonTransition->turnOnDelayTime, 2.5f);

  gate->NoThanksButtonClicked();
  EXPECT_FALSE(Shown(gate));
  EXPECT_FALSE(Offers().isAnyOfferDisplaying);
  EXPECT_EQ(State(), UIState::Init);
  EXPECT_EQ(Stored("gateCapacity"), 0);

  // The same level loaded again after the claim: the claimed offer ends the decision.
  LoadLevel(3);
  // The gate offer was refused, not claimed, and level 3 is still its due level. It stays away
  // because the claimed bamboo offer comes before it and stops the walk through the offers.
  EXPECT_FALSE(Shown(bamboo));
  EXPECT_FALSE(Shown(gate));
  EXPECT_EQ(State(), UIState::Init);
  // At its next due level the bamboo offer is back.
  LoadLevel(7);
  // 7 is 3 plus one cycle of 4, and the claim flag belongs to level 3 alone. The gate offer, with
  // cycle 0, isn't due here.
  EXPECT_TRUE(Shown(bamboo));
}

TEST_F(OfferPopupsTest, AClaimedOfferAfterAQueuedOneStillShowsTheQueuedOne) {
  LaunchAt(4, {{"stickmanUpgradeOfferConfig", Cadence(4, 0)}, {"collectableSwordCountUpgradeOffer", Cadence(4, 0)},
               {"blockUpgradeOfferConfig", Cadence(4, 0)}});
  // The launch has already queued offers for level 4, so the claim is written afterwards and the
  // same level decided again.
  SaveManager::SaveValue("isCollectableSwordOfferClaimedLevel4", true);
  LoadLevel(4);
  EXPECT_TRUE(Shown(View<StickmanUpgradeOfferView>()));
  // The walk queues the swordman offer, meets the claimed one and stops, but what it had queued
  // still opens. The 0 also shows that nothing is left over from the launch's queue.
  EXPECT_EQ(Offers().GetAvailableOffersOnCurrentLevelCount(), 0) << "the block offer after the claimed one is not asked";
  EXPECT_EQ(State(), UIState::OfferView);
}

TEST_F(OfferPopupsTest, AnOfferAtItsCapIsNeverDue) {
  // Saved levels are indices into the offers' tables. Bamboo level 4 is the last of five entries,
  // so there is nothing to offer; gate level 4 still has entry 5 of six above it. Cycle 1 makes
  // both due by level, which leaves the cap as the only thing that can hold one back.
  LaunchAt(5, {{"bambooOfferOptions", Cadence(5, 1)}, {"gateCapacityUpgradeOffer", Cadence(5, 1)}},
           {{"bambooLevel", 4}, {"gateCapacity", 4}});  // five bamboo entries; six gates
  EXPECT_FALSE(Shown(View<BambooUpgradeOfferView>()));
  auto* gate = View<GateCapacityOfferView>();
  ASSERT_TRUE(Shown(gate));
  // One below the cap: the new texts show the last entry, and after the claim it is not due.
  EXPECT_EQ(gate->newCapacityText->text(), "50");
  EXPECT_EQ(gate->newCapacityTextOnGate->text(), "50");
  EXPECT_EQ(gate->currentCapacityTextOnGate->text(), "40");
  gate->ClaimButton();
  EXPECT_EQ(Stored("gateCapacity"), 5);
  // Level 6 is due by the cadence and the claim flag was written for level 5, so it is the
  // capacity of 5, the last index, that keeps the pop-up closed.
  LoadLevel(6);
  EXPECT_FALSE(Shown(gate));
  EXPECT_EQ(State(), UIState::Init);
}

TEST_F(OfferPopupsTest, TheRefusalsLateFadeNeverHidesTheNextOffer) {
  LaunchAt(3, {{"bambooOfferOptions", Cadence(3, 0)}, {"blockUpgradeOfferConfig", Cadence(3, 0)}});
  auto* bamboo = View<BambooUpgradeOfferView>();
  auto* block = View<BlockUpgradeOfferView>();
  ASSERT_TRUE(Shown(bamboo));
  // A waiting pop-up has no texts yet. They are filled on showing, so they reflect what the player
  // owns at that moment rather than at queue time.
  EXPECT_EQ(block->currentEvolveRate->text(), "");  // filled when shown
  bamboo->NoThanksButtonClicked();
  ASSERT_TRUE(Shown(block));
  EXPECT_EQ(block->currentEvolveRate->text(), "1%");
  EXPECT_EQ(block->offeredEvolveRate->text(), "2%");
  EXPECT_EQ(block->newBlockName->text(), "Tower Blocks 2");
  // The refused pop-up is still fading when the next one opens. The end of that fade may switch
  // off its own background, but not the new pop-up, the displaying flag or the state.
  StepSeconds(0.5f);  // the refused pop-up's background fade ends
  EXPECT_TRUE(Shown(block));
  EXPECT_TRUE(Offers().isAnyOfferDisplaying);
  EXPECT_FALSE(bamboo->backgroundImage->gameObject().activeSelf());
  EXPECT_EQ(Stored("bambooLevel"), 0) << "a refusal stores nothing";
}

TEST_F(OfferPopupsTest, TheSwordmanOfferGivesOneOutfitAndNothingAtTheCap) {
  LaunchAt(3, {{"stickmanUpgradeOfferConfig", Cadence(3, 1)}});
  auto* view = View<StickmanUpgradeOfferView>();
  ASSERT_TRUE(Shown(view));
  EXPECT_EQ(view->nameText->text(), "SQUIRE");
  EXPECT_EQ(view->currentDamageText->text(), "10");
  EXPECT_EQ(view->newDamageText->text(), "14");
  // The highlight colour depends on the comparison: 14 is above 10, so the new damage gets it,
  // while the current damage keeps the normal one.
  EXPECT_EQ(view->newDamageText->color(), view->skinConfig->fakeUpgradeTextColor);
  EXPECT_EQ(view->currentDamageText->color(), view->skinConfig->currentTextColor);
  view->ClaimButton();
  EXPECT_EQ(Stored("swordmanLevel"), 1);
  EXPECT_TRUE(StoredFlag("isStickmanUpgradeOfferClaimedLevel3"));
  EXPECT_EQ(State(), UIState::Init);

  // Offered damage not above the current one: the normal colour.
  SaveManager::SaveValue("lastSavedIncludedInProgressClothLevel", 7);  // the last outfit: nothing above it
  // Refills the texts in place, with no Show and no queue involved, so the colour has to be set
  // back here and not just left from the first fill.
  view->SetCharacterImageAndTexts();
  EXPECT_EQ(view->newDamageText->color(), view->skinConfig->currentTextColor);

  // At the cap the claim closes without a reward and the queue moves on.
  SaveManager::SaveValue("swordmanLevel", 7);
  // Show is called directly because the level decision would not offer an outfit at the cap. The
  // claim must still close the pop-up, or the player would be stuck behind it, and must not raise
  // the index beyond 7.
  view->Show();
  view->ClaimButton();
  EXPECT_EQ(Stored("swordmanLevel"), 7);
  EXPECT_FALSE(Shown(view));
}

TEST_F(OfferPopupsTest, TheDoubleSwordOfferAndButton) {
  LaunchAt(6, {{"doubleSwordOfferConfig", Cadence(6, 0)}});
  auto* offer = View<DoubleSwordOfferView>();
  auto* button = View<DoubleSwordButtonView>();
  ASSERT_TRUE(Shown(offer));
  offer->NoThanksButtonClicked();  // refused: the start screen's button stays
  // The check is on buttonBase, the object that holds the button, since the view itself can stay
  // active while its button is hidden.
  EXPECT_TRUE(Shown(button->buttonBase.get()));
  SwordController* swords = PlayerController::I()->GetSwordController();
  EXPECT_FALSE(swords->DoubleSword());

  offer->Show();
  offer->ClaimButton();
  EXPECT_TRUE(swords->DoubleSword());
  EXPECT_FALSE(Shown(button->buttonBase.get()));
  // Entering Init again refreshes the start screen. The button must look at the sword in hand
  // then, or it would offer a second time what is already running.
  Managers::UIManager::I()->SetState(UIState::Init);
  EXPECT_FALSE(Shown(button->buttonBase.get())) << "active in the run";
}

TEST_F(OfferPopupsTest, TheDoubleSwordButtonHidesWhenOwnedAndPaysWithTickets) {
  // The pop-up is switched off, but its first level of 6 still decides from when the start-screen
  // button appears: hidden at 5, shown at 6.
  LaunchAt(5, {{"doubleSwordOfferConfig", Cadence(6, 0, false)}});
  auto* button = View<DoubleSwordButtonView>();
  EXPECT_FALSE(Shown(button->buttonBase.get())) << "below its enable level";
  LoadLevel(6);
  ASSERT_TRUE(Shown(button->buttonBase.get()));
  Tickets(5);
  auto* pay = Button<DoubleSwordRewardedButton>();
  EXPECT_EQ(pay->currentRwSkipItPrice, 3);  // no placement names it
  pay->OnButtonClick();
  EXPECT_TRUE(PlayerController::I()->GetSwordController()->DoubleSword());
  // 5 tickets less the price of 3.
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentSkipItAmount(), 2);

  SaveManager::SaveValue("doubleSwordPurchased", true);
  button->Show();
  EXPECT_FALSE(Shown(button->buttonBase.get()));
}

TEST_F(OfferPopupsTest, AnAuraClaimedFromItsPopupShowsTheNextOfferOnce) {
  // Three pop-ups fall due together. They open in the order damage, length, rotate speed, so the
  // count is 2 while the first is on screen.
  LaunchAt(5, {{"damageAuraOfferConfig", Buttons(5, 3, true)},
               {"lengthAuraOfferConfig", Buttons(5, 3, true)},
               {"rotateSpeedAuraOfferConfig", Buttons(5, 3, true)}});
  auto* damage = View<DamageAuraOfferView>();
  auto* length = View<LengthAuraOfferView>();
  auto* rotate = View<RotateSpeedAuraOfferView>();
  ASSERT_TRUE(Shown(damage));
  EXPECT_EQ(damage->descriptionText->text(), "Increase damage by %" + std::to_string(static_cast<int>(damage->auraConfig->bonusValuePercent)) + "!");
  EXPECT_FALSE(Shown(View<DamageAuraRewardedButtonView>()));
  EXPECT_EQ(Offers().GetAvailableOffersOnCurrentLevelCount(), 2);

  // With no tickets the button has to take the ad route. A ticket payment in the other tests is
  // checked right after the click; the ad's reward is given a frame to arrive.
  Tickets(0);
  FinishedAds();
  Button<DamageAuraOfferRewardedButton>()->OnButtonClick();
  Step();
  EXPECT_TRUE(PlayerController::I()->auraController->IsAuraAlreadyGenerated(AuraType::Damage));
  EXPECT_FALSE(Shown(damage));
  EXPECT_TRUE(Shown(length));
  EXPECT_FALSE(Shown(rotate));
  // Generating an aura closes its pop-up without any claim, as the next test shows, and here a
  // claim happens too. The queue may still move on just once: it goes from 2 to 1 and rotate speed
  // keeps waiting. A double step would skip the length offer.
  EXPECT_EQ(Offers().GetAvailableOffersOnCurrentLevelCount(), 1);
  EXPECT_TRUE(Offers().isAnyOfferDisplaying);
  // The damage aura's start-screen button stays hidden for the rest of the run.
  Managers::UIManager::I()->SetState(UIState::Init);
  EXPECT_FALSE(Shown(View<DamageAuraRewardedButtonView>()));

  // The rotate-speed aura gained elsewhere while its pop-up waits: it closes itself on show.
  PlayerController::I()->auraController->GenerateAura(AuraType::RotateSpeed);
  // Refusing the length offer brings up the rotate-speed one, which finds its aura already running
  // and closes. As the last of the queue it must also clear the displaying flag and return the
  // state to Init, or the start screen would stay blocked.
  length->NoThanksButtonClicked();
  EXPECT_FALSE(Shown(rotate));
  EXPECT_FALSE(Offers().isAnyOfferDisplaying);
  EXPECT_EQ(State(), UIState::Init);
}

TEST_F(OfferPopupsTest, AnAuraGeneratedWhileItsPopupIsOpenClosesIt) {
  LaunchAt(4, {{"lengthAuraOfferConfig", Buttons(4, 0, true)}, {"orbitalOrbOfferConfig", Buttons(4, 0, true)}});
  auto* length = View<LengthAuraOfferView>();
  auto* orbs = View<OrbitalOrbOfferView>();
  ASSERT_TRUE(Shown(length));
  // The aura comes straight from the controller, with no button pressed. The open pop-up has to
  // notice it, close, and let the orbs follow.
  PlayerController::I()->auraController->GenerateAura(AuraType::Length);
  EXPECT_FALSE(Shown(length));
  ASSERT_TRUE(Shown(orbs));
  orbs->ClaimButton();
  EXPECT_TRUE(PlayerController::I()->orbitalOrbController->gameObject().activeSelf());
  EXPECT_FALSE(Shown(View<OrbitalOrbRewardedButtonView>()));
}

// Damage aura from level 3; then rotate speed (4, once), length (6, every 3), orbs (30).
class PowerUpQueueTest : public OfferPopupsTest {
 protected:
  void SetUp() override {
    // The blocks leave isEnabled false, so these tests deal with start-screen buttons and no
    // pop-up gets in their way. The orbs' level 30 is not reached.
    LaunchAt(3, {{"damageAuraOfferConfig", Buttons(3, 0)},
                 {"rotateSpeedAuraOfferConfig", Buttons(4, 0)},
                 {"lengthAuraOfferConfig", Buttons(6, 3)},
                 {"orbitalOrbOfferConfig", Buttons(30, 0)}});
  }
  // Which power-up buttons are on screen.
  std::string OnScreen() {
    // Names are joined in the order of the add calls, not in screen order. Two buttons at once
    // would give a string such as "damage rotate", so comparing with a single name also proves
    // that no second button is up.
    std::string shown;
    auto add = [&](PowerUpRewardedButtonView* v, const char* name) {
      if (Shown(v) && Shown(v->buttonBase.get())) shown += std::string(shown.empty() ? "" : " ") + name;
    };
    add(View<DamageAuraRewardedButtonView>(), "damage");
    add(View<RotateSpeedAuraRewardedButtonView>(), "rotate");
    add(View<LengthAuraRewardedButtonView>(), "length");
    add(View<OrbitalOrbRewardedButtonView>(), "orbs");
    return shown;
  }
  // Claims without paying, which keeps tickets and ads out of the order tests.
  void Claim(PowerUpRewardedButtonView* view) { view->ClaimButton(); }
  // Clears what the previous level left on screen. The damage view is not touched; the level load
  // itself has to decide about it.
  void Reset() {
    // The element type is spelled out because the three views are different classes, from which a
    // braced list can't deduce one pointer type.
    for (PowerUpRewardedButtonView* v : std::vector<PowerUpRewardedButtonView*>{
             View<RotateSpeedAuraRewardedButtonView>(), View<LengthAuraRewardedButtonView>(),
             View<OrbitalOrbRewardedButtonView>()})
      v->Hide();
  }
};

TEST_F(PowerUpQueueTest, OneButtonAtATimeInThePerLevelOrder) {
  EXPECT_EQ(OnScreen(), "") << "level 3: the rotate-speed button comes next level";
  Reset();
  LoadLevel(4);
  EXPECT_EQ(OnScreen(), "rotate");
  Reset();
  // The same rule as at level 3: 6 is the first level of the length aura, so the level before it
  // shows no button.
  LoadLevel(5);
  EXPECT_EQ(OnScreen(), "");
  Reset();
  LoadLevel(6);
  EXPECT_EQ(OnScreen(), "length");
  Claim(View<LengthAuraRewardedButtonView>());
  EXPECT_EQ(OnScreen(), "") << "a claim at the power-up's first level shows nothing more";

  Reset();
  // Level 7 is neither a first level nor a cycle level of any power-up and not the one before, so
  // the plain order holds, each claim bringing up the next button.
  LoadLevel(7);
  EXPECT_EQ(OnScreen(), "damage");
  Claim(View<DamageAuraRewardedButtonView>());
  EXPECT_EQ(OnScreen(), "rotate");
  Claim(View<RotateSpeedAuraRewardedButtonView>());
  EXPECT_EQ(OnScreen(), "length");

  Reset();
  // 9 is 6 plus the length aura's cycle of 3. That moves length ahead of rotate speed, while
  // damage still leads.
  LoadLevel(9);
  EXPECT_EQ(OnScreen(), "damage");
  Claim(View<DamageAuraRewardedButtonView>());
  EXPECT_EQ(OnScreen(), "length");
  Claim(View<LengthAuraRewardedButtonView>());
  EXPECT_EQ(OnScreen(), "rotate");
}

TEST_F(PowerUpQueueTest, TheDamageAuraButtonPaysWithTicketsAtItsPrice) {
  Reset();
  LoadLevel(7);
  auto* view = View<DamageAuraRewardedButtonView>();
  auto* pay = Button<DamageAuraRewardedButton>();
  EXPECT_EQ(pay->currentRwSkipItPrice, 2);
  Tickets(4);
  EXPECT_EQ(view->skipItPriceText->text(), "x2");
  pay->OnButtonClick();
  EXPECT_TRUE(PlayerController::I()->auraController->IsAuraAlreadyGenerated(AuraType::Damage));
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentSkipItAmount(), 2);
  // Paying runs into the same claim as Claim() does, so the next button in the order appears here
  // as well.
  EXPECT_EQ(OnScreen(), "rotate");
}

// A power-up bought on the start screen goes with the next level's set-up; after a trip to the
// hub by the start screen's hub button it is given again, once, without paying again.
TEST_F(OfferPopupsTest, AStartScreenPowerUpComesBackAfterTheHubButtonsTrip) {
  // The other three start at level 50, so the damage aura is the one power-up that can be bought
  // or restored.
  LaunchAt(1, {{"damageAuraOfferConfig", Buttons(1, 0)}, {"rotateSpeedAuraOfferConfig", Buttons(50, 0)},
               {"lengthAuraOfferConfig", Buttons(50, 0)}, {"orbitalOrbOfferConfig", Buttons(50, 0)}});
  AuraController* auras = PlayerController::I()->auraController.get();
  ASSERT_TRUE(Shown(View<DamageAuraRewardedButtonView>()->buttonBase.get()));
  Tickets(5);
  Button<DamageAuraRewardedButton>()->OnButtonClick();
  ASSERT_TRUE(auras->IsAuraAlreadyGenerated(AuraType::Damage));
  auto* restore = world->FindObjectOfType<RewardedRestoreHandler>(true);
  ASSERT_TRUE(restore);
  // Set by hand in place of a press on the hub button. The restore depends on this flag; other
  // ways into the next level don't set it here.
  restore->isPassedToHubFromHubButton = true;
  Managers::GameManager::I()->PassToNextLevel();
  Step();
  EXPECT_TRUE(auras->IsAuraAlreadyGenerated(AuraType::Damage));
  // 5 less the price of 2 from the first purchase. A second charge on restoring would leave 1.
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentSkipItAmount(), 3);
  // The flag is used up by the restore; if it stayed set, a later level would hand out the aura
  // again.
  EXPECT_FALSE(restore->isPassedToHubFromHubButton);
}

TEST_F(OfferPopupsTest, TheMergeHammerStrikesOnlyOnTheBareStartScreen) {
  LaunchAt(3, {{"bambooOfferOptions", Cadence(3, 0)}});
  auto* merge = View<MergeButtonView>();
  ASSERT_TRUE(merge && merge->mergeButtonHammerVfx);
  // The first call must do nothing, as the bamboo offer is open. The second, after the refusal has
  // brought Init back, plays the effect.
  merge->PlayParticleConditionally();
  EXPECT_FALSE(merge->mergeButtonHammerVfx->isPlaying()) << "an offer is showing";
  View<BambooUpgradeOfferView>()->NoThanksButtonClicked();
  ASSERT_EQ(State(), UIState::Init);
  merge->PlayParticleConditionally();
  EXPECT_TRUE(merge->mergeButtonHammerVfx->isPlaying());
}

// A bundle pop-up as the shop's pop-ups say who they are.
class TestBundleOfferView : public BundleOfferView {
 public:
  int number = 0;
  // The items this pop-up sells. Having any one of them counts as taken, as the Bundle Two test
  // shows with its second item.
  std::vector<IAPItemType> items;
  int BundleNumber() const override { return number; }
  std::vector<IAPItemType> OfferItemTypes() const override { return items; }
};

class BundleQueueTest : public OfferPopupsTest {
 protected:
  // The shipped IAPConfig block, its bundle offers on.
  static json BundlesOn() {
    // The tests read the real shipped file, so their counts and levels (hub entries 8 and 5, level
    // 5) follow its thresholds and need changing along with it. A missing file makes the parse
    // throw.
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/assets/remote/IAPConfig.json");
    return {{"IAPConfig", json::parse(in)}};
  }
  // Stands in for the shop's pop-up of that number (the real one leaves the view list).
  TestBundleOfferView* Bundle(int number, std::vector<IAPItemType> items) {
    auto& views = ViewManager::I()->views;
    // Removes the game's own view of this number and leaves test views alone, including ones added
    // by earlier calls.
    std::erase_if(views, [number](const auto& v) {
      auto* b = dynamic_cast<BundleOfferView*>(v.get());
      return b && !dynamic_cast<TestBundleOfferView*>(b) && b->BundleNumber() == number;
    });
    auto* view = world->CreateObject("Bundle" + std::to_string(number) + "OfferView")->AddComponent<TestBundleOfferView>();
    view->number = number;
    view->items = std::move(items);
    view->gameObject().SetActive(false);
    ViewManager::I()->views.emplace_back(view);
    return view;
  }
  void EnterHubAfterArena(int enteredArenaCount) {
    auto* gm = Managers::GameManager::I();
    // Both scene types are set in turn because the decision looks at where the player came from,
    // not just at where he is now.
    gm->SetPlaySceneType(PlaySceneType::Arena);
    gm->SetPlaySceneType(PlaySceneType::Hub);
    // Written after the scene changes, so GetOffer sees exactly this count whatever the changes
    // did to it.
    StatisticsManager::I()->enteredArenaCount = enteredArenaCount;
    Offers().GetOffer();
  }
};

TEST_F(BundleQueueTest, HubEntriesAfterTheArenaQueueTheBundlesAtTheirCounts) {
  LaunchAt(2, BundlesOn());
  auto* two = Bundle(2, {IAPItemType::Bundle2, IAPItemType::Bundle2_WithoutNoAds});
  auto* four = Bundle(4, {IAPItemType::Bundle4});
  EnterHubAfterArena(8);
  EXPECT_TRUE(Shown(two));
  EXPECT_EQ(State(), UIState::OfferView);
  two->Hide();

  SaveManager::SaveValue("Bundle2_WithoutNoAds", true);  // taken: not offered again
  EnterHubAfterArena(8);
  EXPECT_FALSE(Shown(two));
  SaveManager::SaveValue("Bundle4", true);  // Bundle Four has no taken test
  EnterHubAfterArena(5);
  EXPECT_TRUE(Shown(four));
  four->Hide();
  // Not after the arena (the runway, a launch in the hub): no bundle.
  Managers::GameManager::I()->SetPlaySceneType(PlaySceneType::Hub);
  // The count is still 5, at which Bundle Four opened a moment ago. The previous scene is the one
  // difference, and it alone keeps the bundle away.
  Offers().GetOffer();
  EXPECT_FALSE(Shown(four));
}

TEST_F(BundleQueueTest, ADueBundleShowsTheShopsPopupForItsNumber) {
  LaunchAt(5, BundlesOn());  // Bundle Three's level
  EXPECT_EQ(State(), UIState::OfferView);
  auto* shown = dynamic_cast<BundleOfferView*>(Offers().lastShownOffer.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->BundleNumber(), 3);
  EXPECT_TRUE(Offers().isAnyOfferDisplaying);
}

TEST_F(BundleQueueTest, TheFirstHubVisitOfALaunchShowsABundleSeenBeforeAndNotTaken) {
  LaunchAt(2, BundlesOn());
  auto* seenTaken = Bundle(5, {IAPItemType::Bundle5});
  auto* seen = Bundle(6, {IAPItemType::Bundle6});
  auto* unseen = Bundle(7, {IAPItemType::Bundle7});
  // Replacing the list leaves three candidates, of which just one was seen and not taken. That
  // makes the random pick predictable.
  Offers().allBundleOfferViews = {seenTaken, seen, unseen};
  SaveManager::SaveValue("Bundle5_isIapOfferShownBefore", true);
  SaveManager::SaveValue("Bundle5", true);
  SaveManager::SaveValue("Bundle6_isIapOfferShownBefore", true);
  auto* stats = StatisticsManager::I();
  stats->enteredHubSessionCountNonSaved = 2;  // the second hub visit of the launch: nothing
  stats->enteredRunnerCountNonSaved = 1;
  Offers().ShowRandomShownBeforeBundleOfferOnFirstHubSession();
  EXPECT_FALSE(Shown(seen));
  stats->enteredHubSessionCountNonSaved = 1;
  Offers().ShowRandomShownBeforeBundleOfferOnFirstHubSession();
  EXPECT_TRUE(Shown(seen));
  EXPECT_FALSE(Shown(seenTaken));
  EXPECT_FALSE(Shown(unseen));
  EXPECT_EQ(Offers().lastShownOffer.get(), seen);
  // A direct show of an item finds the pop-up that sells it.
  EXPECT_EQ(Offers().GetIapOfferViewFromItemType(IAPItemType::Bundle7), unseen);
}

TEST_F(BundleQueueTest, TheAdsOffBundlesTakeTurnsAfterTheFirstInterstitial) {
  LaunchAt(5, BundlesOn());
  struct Case {
    const char* name;
    bool interShown, adsOffOfferShown, adsOff;
    int level;
    bool nine, ten;
  };
  // The level matters for Bundle Ten as an exact match: at 5 it is due, at 6 it is not. Nine needs
  // an interstitial to have been shown and the ads-off pop-up not yet opened, Ten needs both, so
  // no row has the two together.
  const Case cases[] = {
      {"before any interstitial", false, false, false, 5, false, false},
      {"after the first interstitial", true, false, false, 6, true, false},
      {"once the ads-off pop-up has opened, at the threshold", true, true, false, 5, false, true},
      {"once the ads-off pop-up has opened, past the threshold", true, true, false, 6, false, false},
      {"ads off", true, true, true, 5, false, false},
  };
  // Each row writes all three flags and the level, so nothing carries over from the row before.
  for (const Case& c : cases) {
    SaveManager::SaveValue("isVeryFirstInterShown", c.interShown);
    SaveManager::SaveValue("isNoAdsIAPBundleOfferShown", c.adsOffOfferShown);
    SaveManager::SaveValue("noAdsPurchaseSaveKey", c.adsOff);
    Managers::LevelManager::I()->levelCounter = c.level - 1;
    EXPECT_EQ(Offers().IAP_CanShowBundleNineOffer(), c.nine) << c.name;
    EXPECT_EQ(Offers().IAP_CanShowBundleTenOffer(), c.ten) << c.name;
  }
}

TEST_F(BundleQueueTest, TheTicketOfferOfThePlaySceneAndTheStateItReturnsTo) {
  LaunchAt(2, {});
  auto* runner = world->CreateObject("RunnerTicketOffer")->AddComponent<BundleTicketOfferView>();
  auto* arena = world->CreateObject("ArenaTicketOffer")->AddComponent<BundleTicketOfferViewArena>();
  runner->gameObject().SetActive(false);
  arena->gameObject().SetActive(false);
  Offers().runnerTicketOffer = runner;
  Offers().arenaTicketOffer = arena;
  ASSERT_EQ(State(), UIState::Init);
  // With no view passed in, the manager picks the one for the current play scene, the runner's
  // here and the arena's further down. The pop-up has to note the state before it switches to
  // OfferView, or it would return to itself.
  Offers().ShowBundleOfferDirectly(IAPItemType::SkipItPack1, nullptr);
  EXPECT_TRUE(Shown(runner));
  EXPECT_EQ(runner->lastStateBeforeSkipItOffer, UIState::Init);
  EXPECT_EQ(State(), UIState::OfferView);
  EXPECT_TRUE(Offers().WasLastShownOfferSkipIt());
  runner->Hide();
  Managers::GameManager::I()->SetPlaySceneType(PlaySceneType::Arena);
  Offers().ShowBundleOfferDirectly(IAPItemType::SkipItPack2, nullptr);
  EXPECT_TRUE(Shown(arena));
  EXPECT_FALSE(Shown(runner));
}

}  // namespace
