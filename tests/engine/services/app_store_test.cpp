/*
 * Runs the simulated app store through initialisation, purchases, refusals and its confirmation
 * card. Open() configures the store, connects the listeners and starts initialisation; a test then
 * steps one frame, because a purchase made before that answer fails. Answers to purchases arrive
 * on a later frame with the id that Purchase returned, and the listeners collect them. Ownership
 * comes from the store's own sales and from a flag in the default KeyedStore.
 */
#include "engine/services/AppStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "support/StoreFixture.h"
#include "support/WorldFixture.h"

namespace {

using engine::services::AppStore;
using engine::services::AppStoreSettings;
using engine::services::Product;
using engine::services::ProductType;
using engine::services::PurchaseResult;

TEST(AppStoreSettingsTest, ParsesTheCommandLineFormAndRefusesTheRest) {
  std::string error;
  auto s = AppStoreSettings::Parse("init=fail, result=cancelled,seconds=2.5", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->initializes);
  EXPECT_EQ(s->result, PurchaseResult::Cancelled);
  EXPECT_TRUE(s->resultSet);
  EXPECT_FLOAT_EQ(s->seconds, 2.5f);
  // Like `owned` below, a word of the command line; this one sets a flag of its own and names no
  // PurchaseResult.
  auto never = AppStoreSettings::Parse("result=never", error);
  ASSERT_TRUE(never);
  EXPECT_TRUE(never->resultLost);
  auto owned = AppStoreSettings::Parse("result=owned", error);
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->result, PurchaseResult::AlreadyOwned);

  for (const char* bad : {"init=maybe", "result=free", "seconds=-1", "seconds=x", "colour=red", "init"}) {
    error.clear();
    EXPECT_FALSE(AppStoreSettings::Parse(bad, error)) << bad;
    // rfind with position 0 tests for a prefix: each message has to begin with "store: ".
    EXPECT_EQ(error.rfind("store: ", 0), 0u) << bad << ": " << error;
  }
}

class AppStoreTest : public testing_support::WorldStoreTest {
 protected:
  // One call of the purchase listener, kept with its own copy of the product id.
  struct Answer {
    PurchaseResult result;
    AppStore::RequestId request;
    std::string product;
  };
  std::vector<Answer> answers;
  std::vector<bool> inits;
  // Declared after the vectors that their listeners fill, so they are destroyed before them.
  engine::Connection resultListener, initListener;

  AppStore& store() { return world.Service<AppStore>(); }
  // Listeners are connected before Initialize so that its answer can't be missed. The last field
  // of a product is the saved flag that marks it as owned; the consumable has none.
  void Open(const AppStoreSettings& settings = {}) {
    store().Configure(settings);
    resultListener = store().onPurchaseResult.Connect(
        [this](PurchaseResult r, AppStore::RequestId id, const std::string& p) { answers.push_back({r, id, p}); });
    initListener = store().onInitialized.Connect([this](bool ok) { inits.push_back(ok); });
    store().Initialize({{"coins", ProductType::Consumable, "Coins", 1.99, ""},
                        {"noads", ProductType::NonConsumable, "No ads", 3.99, "NoAdsTaken"}});
  }
};

TEST_F(AppStoreTest, AnswersLaterOnceAndOnlyTheAskerTellsItsRequestByItsId) {
  Open();
  EXPECT_TRUE(inits.empty()) << "initialisation answers at the next frame";
  Step();
  ASSERT_EQ(inits, std::vector<bool>{true});
  EXPECT_TRUE(store().isInitialized());
  const auto first = store().Purchase("coins");
  EXPECT_TRUE(answers.empty());
  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, PurchaseResult::Success);
  EXPECT_EQ(answers[0].request, first);
  // A consumable sells again; the next request has its own id.
  const auto second = store().Purchase("coins");
  // Three frames, not one, so an answer delivered twice would show up in the count.
  Step(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].request, second);
  EXPECT_NE(first, second);
}

TEST_F(AppStoreTest, ANonConsumableSellsOnceAndItsMirroredFlagCountsAsOwned) {
  Open();
  Step();
  store().Purchase("noads");
  // The first sale must be answered before the second request, which would otherwise be refused as
  // busy and not as owned.
  Step();
  store().Purchase("noads");
  Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].result, PurchaseResult::Success);
  EXPECT_EQ(answers[1].result, PurchaseResult::AlreadyOwned);

  // A new store (the next launch) knows it from the game's own taken flag.
  engine::World next;
  // This world has its own AppStore, which saw no sale. It reports the product as not owned
  // although the other store sold it: the store leaves writing the flag to the game.
  auto& later = next.Service<AppStore>();
  later.Initialize({{"noads", ProductType::NonConsumable, "No ads", 3.99, "NoAdsTaken"}});
  EXPECT_FALSE(later.IsOwned("noads"));
  // Saved after Initialize and still noticed, so IsOwned reads the flag when asked and does not
  // keep a copy from start-up.
  engine::KeyedStore::Default()->SaveBool("NoAdsTaken", true);
  EXPECT_TRUE(later.IsOwned("noads"));
}

TEST_F(AppStoreTest, RefusalsAndSettingsAnswers) {
  // `initialise` says whether a frame runs between Initialize and Purchase; Initialize itself is
  // called in all cases.
  struct Case {
    const char* settings;
    bool initialise;
    const char* product;
    PurchaseResult expected;
  };
  const std::vector<Case> cases = {
      {"", false, "coins", PurchaseResult::Failed},  // before the initialisation answered
      {"init=fail", true, "coins", PurchaseResult::Failed},
      {"", true, "unknown", PurchaseResult::Failed},
      {"result=cancelled", true, "coins", PurchaseResult::Cancelled},
      {"result=failed", true, "coins", PurchaseResult::Failed},
      {"result=owned", true, "coins", PurchaseResult::AlreadyOwned},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps the initialisation state and the listeners of one from
    // reaching the next.
    engine::World w;
    std::string error;
    auto& s = w.Service<AppStore>();
    s.Configure(*AppStoreSettings::Parse(c.settings, error));
    std::vector<PurchaseResult> got;
    auto listener = s.onPurchaseResult.Connect(
        [&](PurchaseResult r, AppStore::RequestId, const std::string&) { got.push_back(r); });
    s.Initialize({{"coins", ProductType::Consumable, "Coins", 1.99, ""}});
    if (c.initialise) w.Run(1, 1.0f / 60);
    s.Purchase(c.product);
    // The second frame would expose a repeated answer; exactly one is expected, refusals included.
    w.Run(2, 1.0f / 60);
    ASSERT_EQ(got.size(), 1u) << c.settings;
    EXPECT_EQ(got[0], c.expected) << c.settings << " " << c.product;
  }
}

TEST_F(AppStoreTest, OnePurchaseAtATimeAndALostAnswerFreesTheStoreAfterItsSeconds) {
  std::string error;
  // The lost answer keeps the purchase pending for 2 s. Until then a second request fails, and
  // afterwards the store is free without the first having been told anything.
  Open(*AppStoreSettings::Parse("result=never,seconds=2", error));
  Step();
  store().Purchase("coins");
  EXPECT_TRUE(store().isPurchasePending());
  store().Purchase("coins");
  Step();
  ASSERT_EQ(answers.size(), 1u) << "the second asks while the first waits";
  EXPECT_EQ(answers[0].result, PurchaseResult::Failed);
  StepSeconds(2.1f);
  EXPECT_EQ(answers.size(), 1u) << "the first never answers";
  EXPECT_FALSE(store().isPurchasePending());
}

TEST_F(AppStoreTest, TheCardWaitsForThePlayerAndItsButtonsAnswer) {
  AppStoreSettings settings;
  settings.askOnCard = true;
  Open(settings);
  Step();
  store().Purchase("coins");
  // A full second without an answer shows that the card is not on a timer.
  StepSeconds(1);
  EXPECT_TRUE(store().isAsking());
  ASSERT_NE(store().productAsked(), nullptr);
  EXPECT_EQ(store().productAsked()->title, "Coins");
  EXPECT_TRUE(answers.empty());
  const auto& cancel = AppStore::kCancelButton;
  EXPECT_TRUE(store().PressCard({0.5f, 0.1f})) << "a press off its buttons is the card's too";
  EXPECT_TRUE(store().isAsking());
  // The middle of the button, worked out from its corners, so the press still lands if the layout
  // moves.
  store().PressCard({(cancel.x0 + cancel.x1) / 2, (cancel.y0 + cancel.y1) / 2});
  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, PurchaseResult::Cancelled);

  store().Purchase("coins");
  const auto& buy = AppStore::kBuyButton;
  // No Step in between: the card takes presses as soon as Purchase returns, and a cancelled
  // purchase does not block the next one.
  store().PressCard({(buy.x0 + buy.x1) / 2, (buy.y0 + buy.y1) / 2});
  Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].result, PurchaseResult::Success);
  EXPECT_FALSE(store().PressCard({0.5f, 0.5f})) << "no card, no press taken";
}

TEST_F(AppStoreTest, WhatTheListenersSaveIsOneCommit) {
  Open();
  // Starts as true so that the test fails if the listener is never called.
  Step();
  // Another reader of the file sees nothing of the grant until the listeners are done.
  bool seenMidGrant = true;
  auto listener = store().onPurchaseResult.Connect([&](PurchaseResult, AppStore::RequestId, const std::string&) {
    engine::KeyedStore::Default()->SaveInt("a", 1);
    seenMidGrant = engine::KeyedStore::Open(saves.dir())->HasKey("a");
    engine::KeyedStore::Default()->SaveInt("b", 2);
  });
  store().Purchase("coins");
  Step();
  EXPECT_FALSE(seenMidGrant);
  auto reader = engine::KeyedStore::Open(saves.dir());
  EXPECT_TRUE(reader->HasKey("a") && reader->HasKey("b"));
}

}  // namespace
