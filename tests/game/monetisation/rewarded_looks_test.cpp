// How a rewarded button looks and presses: the ad look and the ticket look, the spinner
// while nothing can pay, the counter of a button that needs several ads, the refusal
// button beside the reward, and a pair of an ad button and a ticket button.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "support/MonetisationHostFixture.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace {

using AdIntegration::RewardedAdButtonBase;
using AdIntegration::RewardedButtonType;
using AdIntegration::SkipItButtonInteractType;
using engine::services::AdNetwork;
using engine::services::EventLog;

// Leaves looks, captions and locks wholly to the base class, so what the tests see is the base's
// own behaviour.
class LookButton : public RewardedAdButtonBase {
 public:
  int rewards = 0;
  void OnRewardedFinished() override { ++rewards; }
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

class RewardedLooksTest : public testing_support::WorldStoreTest {
 protected:
  void SetUp() override {
    EventLog::Default().ClearMemory();
    // The balance keeps the host's start value, and the spinner test relies on that value being
    // too low to pay.
    host.BindIn(world);
    testing_support::MakeFoundationManagers(world);
    testing_support::MakeManager<AdIntegration::AdManager>(world, "AdManager");
    // Buttons name their spinner by this template key. It has to be registered before a button is
    // made, since a button with nothing to pay with spawns its spinner during creation.
    engine::Templates::Register("TestSpinner", [](engine::World& w, engine::SceneObject* parent, const auto&) {
      engine::SceneObject* o = w.CreateObject("Spinner", parent);
      o->AddComponent<engine::ui::RectTransform>();
      return o;
    });
  }
  // A canvas button with both looks and a caption; `configure` sets fields before creation.
  template <class F>
  LookButton* Make(const char* id, engine::SceneObject* parent, F&& configure) {
    return world.Build([&] {
      engine::SceneObject* obj = world.CreateObject(id, parent);
      obj->AddComponent<engine::ui::Button>();
      auto* b = obj->AddComponent<LookButton>();
      b->rwID = id;
      b->adImage = world.CreateObject("AdImage", obj)->AddComponent<engine::ui::Image>();
      b->skipImage = world.CreateObject("SkipImage", obj)->AddComponent<engine::ui::Image>();
      // The price text goes under the ticket image because that is where the button looks for it.
      world.CreateObject("Price", &b->skipImage->gameObject())->AddComponent<engine::ui::Text>();
      b->rewardedButtonText = world.CreateObject("Caption", obj)->AddComponent<engine::ui::Text>();
      b->claimText = "CLAIM";
      b->skipItText = "SKIP";
      // Runs last, so a test can override the values set above as well as add children to the
      // button.
      configure(*b);
      return b;
    });
  }
  LookButton* Make(const char* id) {
    return Make(id, nullptr, [](LookButton&) {});
  }
  AdNetwork& network() { return world.Service<AdNetwork>(); }
  static bool Shows(const engine::Handle<engine::ui::Image>& image) { return image->gameObject().activeSelf(); }

  testing_support::TestMonetisationHost host;
  engine::LogCapture log;
};

TEST_F(RewardedLooksTest, TheLookFollowsTheTickets) {
  host.tickets = 2;  // price 3
  LookButton* b = Make("rwLook");
  EXPECT_TRUE(Shows(b->adImage));
  EXPECT_FALSE(Shows(b->skipImage));
  EXPECT_EQ(b->rewardedButtonText->text(), "CLAIM");
  // 2 + 1 = 3 just reaches the price, so an exact balance is enough for the ticket look.
  host.IncreaseSkipIt(1);  // the currency's notification re-chooses the look
  EXPECT_TRUE(Shows(b->skipImage));
  EXPECT_EQ(b->rewardedButtonText->text(), "SKIP");
  b->OnButtonClick();  // spends all three
  EXPECT_TRUE(Shows(b->adImage));

  LookButton* onlyTickets = Make("rwTickets", nullptr, [](LookButton& x) {
    x.skipItInteractType = SkipItButtonInteractType::OnlySkipIt;
  });
  // The balance is 0 here: a ticket-only button keeps the ticket look even when it cannot be paid.
  EXPECT_TRUE(Shows(onlyTickets->skipImage));
  LookButton* onlyAds = Make("rwAds", nullptr, [](LookButton& x) { x.skipItInteractType = SkipItButtonInteractType::OnlyAd; });
  // Ten tickets would pay the price, yet an ad-only button stays with the ad look.
  host.IncreaseSkipIt(10);
  EXPECT_TRUE(Shows(onlyAds->adImage));
  EXPECT_EQ(onlyAds->skipItPriceText.get(), nullptr);  // an ad-only button takes no price text
  EXPECT_NE(b->skipItPriceText.get(), nullptr);
}

TEST_F(RewardedLooksTest, ASpinnerWhileNoAdIsLoadedAndNoTicketIsHeld) {
  engine::services::AdNetworkSettings settings;
  // Set before the buttons are made, so they find no loaded ad when they choose their first look.
  settings.rewardedReady = false;
  network().Configure(settings);
  LookButton* b = Make("rwSpin", nullptr, [](LookButton& x) { x.spinner = {"TestSpinner"}; });
  ASSERT_NE(b->spawnedSpinner.get(), nullptr);
  EXPECT_EQ(b->spawnedSpinner->parent(), &b->gameObject());
  EXPECT_FALSE(b->button->interactable());
  LookButton* plain = Make("rwPlain");  // no spinner template: stays pressable
  EXPECT_TRUE(plain->button->interactable());

  network().SetRewardedReady(true);
  Step(2);  // the loaded notification
  EXPECT_EQ(b->spawnedSpinner.get(), nullptr);
  EXPECT_TRUE(b->button->interactable());

  network().SetRewardedReady(false);
  // Exactly the price of 3, so the button can be pressed although no ad is loaded.
  host.tickets = 3;  // a ticket: no spinner
  LookButton* withTicket = Make("rwTicket", nullptr, [](LookButton& x) { x.spinner = {"TestSpinner"}; });
  EXPECT_EQ(withTicket->spawnedSpinner.get(), nullptr);
  EXPECT_TRUE(withTicket->button->interactable());
}

TEST_F(RewardedLooksTest, AMultipleButtonCountsItsAdsUnderItsOwnKey) {
  LookButton* b = Make("rwMultiple", nullptr, [](LookButton& x) {
    x.rewardedButtonType = RewardedButtonType::Multiple;
    x.multipleRewardedCount = 3;
    x.watchedRewardedAdCountUniqueSaveKey = "testMultipleCount";
  });
  EXPECT_EQ(b->GetRemainingRewardedCount(), 3);
  // The count takes the place of the claim text and is not capped at the goal: a fourth finished
  // ad shows 4/3 and saves 4. Completed therefore has to hold beyond the goal as well as at it.
  for (const char* expected : {"1/3", "2/3", "3/3", "4/3"}) {
    b->OnButtonClick();
    Step();
    EXPECT_EQ(b->rewardedButtonText->text(), expected);
  }
  EXPECT_TRUE(b->IsMultipleRewardedCompleted());
  EXPECT_EQ(SaveManager::LoadValue("testMultipleCount", 0), 4);
}

TEST_F(RewardedLooksTest, TheRefusalGoesAfterAClaimAndComesBackASecondAfterTheButtonHides) {
  engine::SceneObject* noThanks = world.CreateObject("NoThanks");
  noThanks->AddComponent<engine::ui::Button>();
  // A scale other than 1 lets the test tell a return to the object's own size from a return to
  // full size.
  noThanks->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  LookButton* b = Make("rwRefusal", nullptr, [&](LookButton& x) { x.noThanksButton = noThanks; });
  network().SetRewardedResult(engine::services::RewardedAdResult::Skipped);
  b->OnButtonClick();
  Step();
  EXPECT_FLOAT_EQ(noThanks->transform().localScale().x, 0.8f);  // a skipped ad changes nothing
  network().SetRewardedResult(engine::services::RewardedAdResult::Finished);
  b->OnButtonClick();
  Step();
  EXPECT_FLOAT_EQ(noThanks->transform().localScale().x, 0);
  // The refusal is locked as well as shrunk to nothing, and both have to be undone when it comes
  // back.
  EXPECT_FALSE(noThanks->GetComponent<engine::ui::Button>()->interactable());

  // The one-second wait has to run on although the button that started it is now inactive. After
  // 0.9 seconds the refusal is still gone; at 0.9 + 0.2 = 1.1 seconds it is back.
  b->gameObject().SetActive(false);
  StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(noThanks->transform().localScale().x, 0);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(noThanks->transform().localScale().x, 0.8f);
  EXPECT_TRUE(noThanks->GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(RewardedLooksTest, APairShowsTheTicketButtonUntilItsLimitAndTheHubEntryFreesIt) {
  auto* hub = world.CreateObject("Hub")->AddComponent<HubManager>();
  Step();  // the hub's first frame (its own first hub-loaded notification)
  host.tickets = 100;
  engine::SceneObject* pairObj = world.CreateObject("Pair");
  pairObj->SetActive(false);  // the pair wakes up once both buttons stand
  // Gives a button its tab, the small button that brings its owner forward. It is called from
  // configure, so the tab is already there when the button and later the pair wake up.
  auto setter = [&](LookButton& x) {
    engine::SceneObject* tab = world.CreateObject("Setter", &x.gameObject());
    tab->AddComponent<engine::ui::Button>();
    tab->AddComponent<AdIntegration::SiblingSetterButton>()->rwButtonBase = &x;
  };
  LookButton* ad = Make("rwPairAd", pairObj, [&](LookButton& x) {
    x.skipItInteractType = SkipItButtonInteractType::OnlyAd;
    setter(x);
  });
  LookButton* tickets = Make("rwPairTickets", pairObj, [&](LookButton& x) {
    x.skipItInteractType = SkipItButtonInteractType::OnlySkipIt;
    setter(x);
  });
  auto* pair = world.Build([&] {
    // The hub and both buttons are assigned while the pair object is still inactive, so the
    // handler finds them set when it wakes.
    auto* p = pairObj->AddComponent<AdIntegration::RwButtonSiblingHandler>();
    p->hubManager = hub;
    p->adOnlyRwButton = ad;
    p->skipItOnlyRwButton = tickets;
    return p;
  });
  pairObj->SetActive(true);
  // The last sibling is drawn on top, so the last child of the pair is the button the player sees
  // in front.
  auto inFront = [&] { return pairObj->transform().GetChild(pairObj->transform().childCount() - 1); };
  auto setterOf = [](LookButton* x) { return x->GetComponentInChildren<AdIntegration::SiblingSetterButton>(true); };

  EXPECT_EQ(inFront(), &tickets->transform());
  // Only the button behind shows its tab, as the one in front needs no bringing forward.
  EXPECT_TRUE(setterOf(ad)->gameObject().activeSelf());
  EXPECT_FALSE(setterOf(tickets)->gameObject().activeSelf());

  tickets->OnButtonClick();
  tickets->OnButtonClick();  // the second use in a row: the limit
  // The order changes within the press that reaches the limit, although 100 - 6 = 94 tickets are
  // left.
  EXPECT_EQ(inFront(), &ad->transform());
  EXPECT_TRUE(log.Contains("ForceToTheRwButtonFront"));
  Step(3);  // the delayed second lock
  EXPECT_FALSE(tickets->button->interactable());
  // The tab is locked together with its button, otherwise it could bring the locked ticket button
  // back to the front.
  EXPECT_FALSE(setterOf(tickets)->siblingSetterButton->interactable());

  // Entering the hub undoes the whole lock: the forced state, the tab and the used-up limit.
  hub->onHubLoaded.Invoke();
  EXPECT_FALSE(tickets->forceNonInteractable);
  EXPECT_TRUE(setterOf(tickets)->siblingSetterButton->interactable());
  EXPECT_TRUE(tickets->HaveTicket());  // the limit reloaded

  setterOf(tickets)->OnClick();
  EXPECT_EQ(inFront(), &tickets->transform());

  hub->disableCurrencySystemInHub = true;  // the hub's switch: the pair stays as it is
  setterOf(ad)->OnClick();
  // Tickets are held and the limit is free again, which put the ticket button in front at the
  // start. With the switch on, the check leaves the order the tab has just set.
  pair->CheckTheSiblingStatus();
  EXPECT_EQ(inFront(), &ad->transform());
}

}  // namespace
