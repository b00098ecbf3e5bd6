/*
 * Exercises the arena's boost pickups, the crate offer panel and the start offer against a fake
 * hero and a fake battle, so effects can be read as plain values. The fixture installs both offer
 * panels for each test and points them at the fakes; pickups and crates are then created from
 * templates and wired by hand. An offer flows from a crate or the arena entry count into its
 * panel, and from there to the hero when taken, or back to the battle or start screen when closed.
 * Health starts at 50 of 100, the base for the expected sums.
 */
#include "game/monetisation/ArenaBoosts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CurrencyFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaFakes.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/Health.h"
#include "game/foundation/StatisticsManager.h"

namespace {

class ArenaBoostsTest : public testing_support::CurrencyTest {
 protected:
  engine::di::Container container;
  arena_fakes::FakeHero hero;
  arena_fakes::FakeBattle battle;
  BattlefieldConfigSO config;
  Health* health = nullptr;
  ArenaBoosts boosts;

  // The base set-up comes first because the steps after it use the world. The panels are wired to
  // the fakes before the first frame runs, and health is set again after that frame.
  void SetUp() override {
    CurrencyTest::SetUp();
    MakeManager();
    auto* heroObj = world.CreateObject("Hero");
    hero.t = &heroObj->transform();
    health = heroObj->AddComponent<Health>();
    health->SetMaxHealth(100);
    health->currentHealth = 50;
    hero.health = health;
    config.battleFieldTitle = "Whispering Woods";
    battle.config = &config;
    GamePart scene{world, container};
    // The lambda fills boosts through its reference capture, and the lines below dereference its
    // panels, so the build has to finish before the wiring.
    world.Build([&] { boosts = InstallArenaBoosts(scene); });
    boosts.crateOffer->arenaCharacterController = &hero;
    boosts.crateOffer->arenaController = &battle;
    boosts.startOffer->arenaCharacterController = &hero;
    Step();
    health->currentHealth = 50;  // a hurt hero (the health fills itself on its first frame)
  }
  // Copies the matching events in log order. The log is a shared default instance, so the exact
  // counts expected below hold only if no events of that name remain from an earlier test.
  std::vector<engine::services::LoggedEvent> Events(const std::string& name) {
    std::vector<engine::services::LoggedEvent> out;
    for (auto& e : engine::services::EventLog::Default().Events())
      if (e.event == name) out.push_back(e);
    return out;
  }
  // The template's object must carry a T, because callers use the returned pointer without
  // checking it. References to the hero, battle or panel are not part of the fields and are set by
  // the caller afterwards.
  template <class T>
  T* Place(const char* templateName, const nlohmann::json& fields) {
    engine::SceneObject* obj = nullptr;
    world.Build([&] { obj = engine::Templates::Instantiate(world, templateName, nullptr, fields); });
    auto* c = obj->GetComponent<T>();
    return c;
  }
};

TEST_F(ArenaBoostsTest, APickupAppliesItsWholeValueOnceAndSaysSo) {
  // The last three members are the hero's values after the pickup. Fractions are dropped, not
  // rounded: 25.9 adds 25 to 50 and gives 75, and 3.7 gives a speed boost of 3. Health stops at
  // the maximum, so 50 plus 80 ends at 100.
  struct Case {
    int type;
    float value;
    float health, stamina;
    int speed;
  } cases[] = {{0, 25.9f, 75, 0, 0}, {0, 80, 100, 0, 0}, {1, 12.5f, 50, 12, 0}, {2, 3.7f, 50, 0, 3}};
  for (const Case& c : cases) {
    // All cases share one hero, so each starts again from the same values; otherwise the sums
    // would carry over.
    health->currentHealth = 50;
    hero.stamina = 0;
    hero.speedBoost = 0;
    auto* pickup = Place<PickAbleItemController>("ArenaBoostPickup", {{"type", c.type}, {"value", c.value}, {"mapCollectIndex", 4}});
    pickup->arenaCharacterController = &hero;
    pickup->arenaController = &battle;
    pickup->Collect();
    pickup->Collect();  // the hero's collider touching again: it is gone
    EXPECT_FLOAT_EQ(health->currentHealth, c.health) << c.type << " " << c.value;
    EXPECT_FLOAT_EQ(hero.stamina, c.stamina);
    EXPECT_EQ(hero.speedBoost, c.speed);
    EXPECT_FALSE(pickup->gameObject().activeSelf());
  }
  const auto events = Events("character_boost_collected");
  // Four pickups collected twice each give four events, so the second touch logs nothing either.
  ASSERT_EQ(events.size(), 4u);
  std::vector<std::string> keys;
  for (const auto& p : events[0].params) keys.push_back(p.key);
  // Comparing vectors checks the order of the parameters as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"map_name", "arena_elapsed_time", "map_collect_index", "boost_type"}));
}

TEST_F(ArenaBoostsTest, ACratePausesOffersAtOnceAndEitherClaimOrRefusalGoesOnWithTheBattle) {
  // Each inner pair is a consumable type and its amount. As the pairs begin with numbers, the JSON
  // library builds arrays from them, not objects.
  auto* crate = Place<BoostOfferCrateManager>("ArenaBoostCrate", {{"consumables", {{0, 20}, {1, 10}}}, {"mapCollectIndex", 2}});
  crate->pickAbleBoostOfferUIManager = boosts.crateOffer;
  crate->arenaController = &battle;
  crate->Open();
  // No frame runs after Open, so the pause, the open panel and the event must all come from the
  // call itself.
  EXPECT_EQ(battle.pauses, 1);
  EXPECT_TRUE(boosts.crateOffer->IsOpen());
  EXPECT_EQ(Events("character_boost_offer_collected").size(), 1u) << "sent as the panel opens";
  // The first index picks the layout and the second a slot inside it: two consumables use layout
  // 1, slots 0 and 1.
  EXPECT_TRUE(boosts.crateOffer->groupControllers[1][1].root->activeSelf()) << "the two-item layout";
  EXPECT_EQ(boosts.crateOffer->groupControllers[1][0].valueText->text(), "+20");
  boosts.crateOffer->AcceptOffer();
  // Accepting grants both items together: health goes from 50 to 70 and stamina from 0 to 10.
  EXPECT_FLOAT_EQ(health->currentHealth, 70);
  EXPECT_FLOAT_EQ(hero.stamina, 10);
  EXPECT_EQ(battle.continues, 1);
  EXPECT_FALSE(boosts.crateOffer->IsOpen());

  // Without an ad and without tickets the player refuses: the panel's own close goes on.
  auto* second = Place<BoostOfferCrateManager>("ArenaBoostCrate", {{"consumables", {{2, 5}}}});
  second->pickAbleBoostOfferUIManager = boosts.crateOffer;
  second->arenaController = &battle;
  second->Open();
  // The argument includes inactive buttons, and the loop then picks the close button by its object
  // name.
  auto close = boosts.crateOffer->gameObject().GetComponentsInChildren<engine::ui::Button>(true);
  engine::ui::Button* refuse = nullptr;
  for (auto* b : close)
    if (b->gameObject().name() == "ArenaBoostCrateCloseButton") refuse = b;
  ASSERT_NE(refuse, nullptr);
  refuse->onClick();
  // The counter runs on from the accepted crate, so 2 means one continue for each crate. The
  // refused speed item leaves the boost at 0.
  EXPECT_EQ(battle.continues, 2);
  EXPECT_FALSE(battle.IsBattlePaused());
  EXPECT_EQ(hero.speedBoost, 0);
}

TEST_F(ArenaBoostsTest, TheStartOfferFollowsTheArenaEntriesAndClosesOntoTheStartScreen) {
  StartOfferSo so;
  so.offerStartCycleIndex = 3;
  so.offerList = {OfferClass{{{ConsumableType::HP, 20}}}, OfferClass{{{ConsumableType::STA, 5}}}};
  so.infiniteOffer = OfferClass{{{ConsumableType::Speed, 2}}};
  // Offers are compared by address, so OfferFor must return a pointer into the settings, not a
  // copy. With a start index of 3, entry 4 takes list item 4 - 3 = 1; entries past the list get
  // the infinite offer, and earlier ones get null.
  struct Case {
    int entry;
    const OfferClass* offer;
  } cases[] = {{1, nullptr}, {2, nullptr}, {3, &so.offerList[0]}, {4, &so.offerList[1]}, {5, &so.infiniteOffer}, {9, &so.infiniteOffer}};
  for (const Case& c : cases) EXPECT_EQ(arena_boosts::OfferFor(so, c.entry), c.offer) << c.entry;

  // Keeps the calls in order, so a repeated or missing switch of the start screen shows up.
  struct Screen : IArenaStartScreen {
    std::vector<bool> calls;
    void StartScreenEnabled(bool s) override { calls.push_back(s); }
  } screen;
  auto* stats = testing_support::MakeManager<StatisticsManager>(world, "StatisticsManager");
  StartOfferManager* offer = boosts.startOffer;
  offer->startScreen = &screen;
  stats->enteredArenaCount = 1;
  offer->OpenStartOffer();  // the shipped block starts at the second entry
  EXPECT_FALSE(offer->IsOpen());
  // With nothing to offer, the start screen is enabled straight away, so the player is not left
  // without a screen.
  EXPECT_EQ(screen.calls, (std::vector<bool>{true}));

  stats->enteredArenaCount = 2;
  offer->OpenStartOffer();
  ASSERT_TRUE(offer->IsOpen());
  StartOfferItemController* first = offer->startOfferItemControllerList[0].get();
  StartOfferItemController* second = offer->startOfferItemControllerList[1].get();
  EXPECT_TRUE(first->gameObject().activeSelf() && second->gameObject().activeSelf());
  // The panel has more item slots than this offer has items; the spare one stays hidden.
  EXPECT_FALSE(offer->startOfferItemControllerList[2]->gameObject().activeSelf());
  // The ticket button behind comes forward at the first tap.
  EXPECT_FALSE(first->isSkipItButtonActive);
  first->SkipItButtonClick();
  EXPECT_TRUE(first->isSkipItButtonActive);
  // Health from the start offer raises the maximum and the current health.
  first->TakeOffer();
  // The maximum goes from 100 to 120 and current health from 50 to 70, whereas a pickup leaves the
  // maximum alone.
  EXPECT_FLOAT_EQ(health->GetMaxHealth(), 120);
  EXPECT_FLOAT_EQ(health->currentHealth, 70);
  EXPECT_TRUE(offer->IsOpen()) << "one item left";
  second->TakeOffer();
  EXPECT_FLOAT_EQ(hero.stamina, 10);
  EXPECT_FALSE(offer->IsOpen());
  // The first true is from the entry without an offer, false from opening the panel, and the last
  // true from taking its final item.
  EXPECT_EQ(screen.calls, (std::vector<bool>{true, false, true}));
}

// A player reaches the button behind: its outer end shows beside the one in front, and a tap
// there brings it forward, where a tap on its middle reaches it.
TEST_F(ArenaBoostsTest, TheStartOfferButtonBehindShowsAnEndATapBringsForward) {
  engine::Screen::SetResolution(1080, 1920);
  auto* stats = testing_support::MakeManager<StatisticsManager>(world, "StatisticsManager");
  stats->enteredArenaCount = 2;
  boosts.startOffer->OpenStartOffer();
  StepSeconds(1);  // the items have scaled in
  StartOfferItemController* item = boosts.startOffer->startOfferItemControllerList[0].get();
  auto rect = [](engine::Component* c) {
    auto corners = c->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return engine::ui::Rect::MinMax(engine::Vec2(corners[0]), engine::Vec2(corners[2]));
  };
  auto& events = world.Service<engine::ui::EventSystem>();
  // Press and release fall in separate frames, as with a real finger.
  auto tap = [&](engine::Vec2 p) {
    events.PointerDown(p);
    Step();
    events.PointerUp(p);
    Step();
  };
  // The reward button under a point, its label and pictures counting as the button.
  auto topmost = [&](engine::Vec2 p) -> engine::SceneObject* {
    // A hit outside any reward button is returned as it is, and null means nothing was hit.
    engine::SceneObject* hit = events.Raycast(p).gameObject.get();
    auto* button = hit ? hit->GetComponentInParent<AdIntegration::RewardedAdButtonBase>(true) : nullptr;
    return button ? &button->gameObject() : hit;
  };
  auto* ticket = item->skipItButton.get();
  auto* ad = item->rewardedButton.get();
  ASSERT_TRUE(ticket && ad);
  const engine::ui::Rect t = rect(ticket), a = rect(ad);
  ASSERT_GT(t.max().x, a.max().x) << "the ticket button's end shows right of the ad button";
  // The middle of the strip that the ad button leaves uncovered: if the ad button ended at x 500
  // and the ticket button at 560, the tap would land at 530.
  const engine::Vec2 end{(a.max().x + t.max().x) / 2, t.center().y};
  EXPECT_EQ(topmost(t.center()), &ad->gameObject()) << "the ad button in front";
  EXPECT_EQ(topmost(end), &ticket->gameObject());
  tap(end);
  EXPECT_TRUE(item->isSkipItButtonActive);
  StepSeconds(0.5f);
  EXPECT_EQ(topmost(rect(ticket).center()), &ticket->gameObject()) << "now in front, its middle takes the tap";
  // Measured again after the swap, because the earlier rectangles describe the old arrangement.
  // The ad button's free end is now on the left.
  const engine::ui::Rect back = rect(ad);
  EXPECT_EQ(topmost({(back.min().x + rect(ticket).min().x) / 2, back.center().y}), &ad->gameObject())
      << "and the ad button's end shows on the other side";
}

}  // namespace
