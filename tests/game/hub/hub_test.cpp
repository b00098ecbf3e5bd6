// The hub in the real game scene: the passes behind their fade and the events they send, the
// character on the baked surface, the sell areas, the gates and their charging pads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSessionFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubUIManager.h"
#include "game/runner/progression/ClothesController.h"
#include "game/hub/HubPanelSeams.h"
#include "game/hub/NavMeshBasedCharacterController.h"

namespace {

using engine::services::EventLog;
using engine::services::LoggedEvent;
using Managers::GameManager;
using TarnwickPackages::NavMeshBasedCharacterControl::NavMeshBasedCharacterController;

// The tests launch the whole game scene, move between runner, hub and arena, and step simulated
// time past the fades before looking at the result. What happened is read from the shared
// in-memory event log, which is emptied before each test and filtered down to the hub's events in
// logged order. Timing carries much of the meaning: a scene switch waits for the fade, and a
// charging pad needs two seconds of standing on it. Most tests call Open first and then EnterHub,
// since the hub pointer and the currencies are set only after the launch.
std::string Param(const LoggedEvent& e, const std::string& key) {
  for (const auto& p : e.params)
    if (p.key == key) {
      if (auto* s = std::get_if<std::string>(&p.value)) return *s;
      if (auto* i = std::get_if<long long>(&p.value)) return std::to_string(*i);
    }
  return "<none>";
}

// The equipped sword as the blacksmith would report it.
class FakeSwords : public IArenaSwordState {
 public:
  int GetEquippedSwordArenaDamage() const override { return 42; }
  std::string GetCurrentArenaSwordID() const override { return "Blade"; }
  bool AnyLevelEndSwordShouldHighlightOnHub() const override { return false; }
};

// The pointers are filled by Open and stay null until then, so a test calls it before any other
// helper that uses them.
class HubTest : public testing_support::GameSessionTest {
 protected:
  HubManager* hub = nullptr;
  CurrencySystem::CurrencyManager* currencies = nullptr;

  // The log is shared by the whole process, so events of an earlier test would otherwise be
  // counted in this one.
  void SetUp() override { EventLog::Default().ClearMemory(); }
  void Open() {
    Launch();
    hub = world->FindObjectOfType<HubManager>(true);
    currencies = CurrencySystem::CurrencyManager::I();
    ASSERT_TRUE(hub);
  }
  // 1.3 s outlasts the fade in and out. The check at the end stops a test from measuring hub
  // behaviour while still in the runner.
  void EnterHub() {
    hub->PassToHub();
    StepSeconds(1.3f);
    ASSERT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  }
  std::vector<std::string> HubEvents() {
    // Only these names are compared, so other events in between do not upset the expected order. A
    // new hub event stays invisible to these tests until it is listed here.
    static const std::vector<std::string> watched = {
        "spawn_on_hub",          "first_time_spawn_on_hub",   "entered_arena", "first_time_spawn_on_arena",
        "sequential_play_count", "entered_runner_from_hub",   "hub_area_interaction"};
    std::vector<std::string> out;
    for (const auto& e : EventLog::Default().Events())
      for (const auto& w : watched)
        if (e.event == w) out.push_back(e.event);
    return out;
  }
  // Gives the first object with that name, or null, so callers check the result before using it.
  template <class T>
  T* Find(const std::string& name) {
    for (T* c : world->FindObjectsOfType<T>(true))
      if (c->gameObject().name() == name) return c;
    return nullptr;
  }
  NavMeshBasedCharacterController* Mover() { return hub->navMeshBasedCharacterController.get(); }
  // The agent is warped instead of walked, and the warp has to succeed, so the point must be on
  // the walkable surface. The steps let the world react to the new position before the caller
  // looks at it.
  void PlaceCharacterAt(engine::Vec3 p) {
    auto* agent = Mover()->navMeshAgent.get();
    ASSERT_TRUE(agent->Warp(p));
    Step();
    Step();
  }
  // An area that is not found gives the origin, so a changed area name shows up as a character
  // standing at the wrong place and not as a null pointer.
  engine::Vec3 AreaPosition(const std::string& name) {
    auto* area = Find<HubInteractionAreaBase>(name);
    return area ? area->transform().position() : engine::Vec3(0);
  }
};

// The pass on a timeline: at 0.25 s the panel is up but the runner is still on, at 0.6 s the hub
// is on behind a nearly opaque panel, and at 1.4 s the panel is gone.
TEST_F(HubTest, TheRunnerPassFadesToBlackThenEntersTheHubOnceWithItsEventsInOrder) {
  Open();
  hub->PassToHub();
  StepSeconds(0.25f);
  EXPECT_TRUE(hub->fadePanelCanvas->activeSelf());
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Runner));  // the switch waits for black
  StepSeconds(0.35f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  EXPECT_NEAR(hub->fadePassPanel->color().a, 1, 0.1f);
  StepSeconds(0.8f);
  EXPECT_FALSE(hub->fadePanelCanvas->activeSelf());
  EXPECT_TRUE(hub->hubEnvironmentParent->activeInHierarchy());
  EXPECT_TRUE(hub->hubCanvas->activeInHierarchy());
  EXPECT_EQ(HubEvents(), (std::vector<std::string>{"spawn_on_hub", "first_time_spawn_on_hub"}));
  EXPECT_EQ(Param(EventLog::Default().Events("publisher", "spawn_on_hub")[0], "from"), "Runner");

  // Already in the hub: nothing at all, not even the timer.
  StepSeconds(2.1f);
  const int seconds = hub->hubElapsedSeconds;
  EXPECT_GE(seconds, 2);
  // A second pass into the same scene must neither log an event nor stop the timer that is already
  // running.
  hub->PassToHub();
  StepSeconds(1.3f);
  EXPECT_EQ(HubEvents().size(), 2u);
  EXPECT_TRUE(hub->IsHubTimerRunning());

  // Out to the runner and in again: the second entry is no first one.
  hub->PassToRunner();
  StepSeconds(1.2f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Runner));
  EXPECT_FALSE(hub->hubEnvironmentParent->activeInHierarchy());
  EnterHub();
  // Five events in all: the first two are from the first entry, and the second entry adds
  // spawn_on_hub without its first-time partner.
  EXPECT_EQ(HubEvents(), (std::vector<std::string>{"spawn_on_hub", "first_time_spawn_on_hub", "entered_runner_from_hub",
                                                   "sequential_play_count", "spawn_on_hub"}));
}

// The reported damage comes through the arenaSwordState interface, so the fixed 42 from FakeSwords
// shows that the hub asks it and does not compute a value of its own.
TEST_F(HubTest, TheFirstArenaEntryReportsTheEquippedSwordsDamageWithoutAnArenaSword) {
  Open();
  FakeSwords swords;
  // The hub keeps a plain pointer to this local object, which is why the test sets it back to null
  // at the end, before the object goes out of scope.
  hub->arenaSwordState = &swords;
  hub->PassToArena(nullptr, PassToArenaConfig{true});  // no battlefield: the forest
  StepSeconds(1.2f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Arena));
  EXPECT_EQ(HubEvents(), (std::vector<std::string>{"sequential_play_count", "entered_arena", "first_time_spawn_on_arena"}));
  const auto entered = EventLog::Default().Events("publisher", "entered_arena");
  EXPECT_EQ(Param(entered[0], "arena_type"), "Forest");
  const auto first = EventLog::Default().Events("publisher", "first_time_spawn_on_arena");
  EXPECT_EQ(Param(first[0], "total_damage"), "42");
  EXPECT_EQ(first[0].level, 1);
  // Already in the arena: the pass only stops the hub timer.
  hub->PassToArena(nullptr, PassToArenaConfig{false});
  StepSeconds(1.2f);
  // The count is still one, so the repeated pass logged no second entry.
  EXPECT_EQ(EventLog::Default().Events("publisher", "entered_arena").size(), 1u);
  // The second entry is no first one.
  hub->PassToHub();
  StepSeconds(1.3f);
  hub->PassToArena(nullptr, PassToArenaConfig{false});
  StepSeconds(1.2f);
  // By now the arena has been entered twice, but the first-time event was sent only for the first
  // of them.
  EXPECT_EQ(EventLog::Default().Events("publisher", "first_time_spawn_on_arena").size(), 1u);
  hub->arenaSwordState = nullptr;
}

// Both speeds follow the tilt in proportion: half a tilt gives 6 x 0.5 = 3 for walking and 1.75 x
// 0.5 = 0.875 for the animation.
TEST_F(HubTest, TheCharacterWalksTheStickOnTheBakedSurfaceAtItsTilt) {
  Open();
  EnterHub();
  NavMeshBasedCharacterController* mover = Mover();
  ASSERT_TRUE(mover->navMeshAgent->isOnNavMesh());
  const engine::Vec3 start = mover->transform().position();
  // No stick: the destination stays on the character and it idles.
  Step();
  EXPECT_TRUE(mover->animator->GetBool("isIdle"));
  EXPECT_FLOAT_EQ(mover->movementSpeed, 0);
  // The agent walks toward this destination object, so with the stick at rest it has to stay on
  // the character, or the character would drift.
  EXPECT_LT(glm::length(mover->agentDestination->transform().position() - start), 0.01f);
  struct Case {
    float tilt, speed, animSpeed;
  };
  for (Case c : {Case{1, 6, 1.75f}, Case{0.5f, 3, 0.875f}}) {
    // A press, then a drag up by the tilt's share of the ring.
    auto* stick = hub->hubJoystick.get();
    ASSERT_TRUE(stick->gameObject().activeInHierarchy());
    auto& events = world->Service<engine::ui::EventSystem>();
    // A full tilt is a drag of 150 on a screen height of 1920, about 0.078 of the height, and half
    // a tilt is half of that. Coordinates start at the top, so dragging up subtracts.
    const float y = 0.73f, up = 150 * c.tilt / 1920;
    events.PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, y}));
    // A step between the press and the move lets the stick take the press as its starting point
    // first.
    Step();
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f, y - up}));
    Step();
    EXPECT_NEAR(stick->Vertical(), c.tilt, 0.02f);
    StepSeconds(0.5f);
    EXPECT_NEAR(mover->movementSpeed, c.speed, 0.1f);
    EXPECT_NEAR(mover->animator->speed(), c.animSpeed, 0.02f);
    EXPECT_TRUE(mover->animator->GetBool("isWalking"));
    // The stick is let go at the point it was dragged to, so the next case begins with a new press
    // and not in the middle of a drag.
    events.PointerUp(engine::Screen::FromNormalizedTopLeft({0.5f, y - up}));
    Step();
  }
  EXPECT_GT(mover->transform().position().z, start.z + 1);  // walked forward (+Z)
}

// The pay is amount times rate, with halves going to the even number: 7 x 1.5 = 10.5 pays 10, and
// 25 x 1.5 = 37.5 pays 38. Diamonds are sold whole, so 2.5 sells 2 for 6 coins and keeps 0.5.
TEST_F(HubTest, SellingSpoilsPaysForWhatIsTakenAndFliesAtMostTenIcons) {
  Open();
  EnterHub();
  auto* loot = Find<LootSellingArea>("LootSellArea");
  auto* gems = Find<DiamondSellingArea>("DiamondSellArea");
  ASSERT_TRUE(loot && gems);
  auto* transfer = world->FindObjectOfType<HubCurrencyTransferHandler>(true);
  currencies->spoilsOfWarToCoinConversionMultiplier = 1.5f;
  currencies->diamondToCoinConversionMultiplier = 3;
  struct Case {
    bool spoils;
    float held;
    float coins;
    float left;
    int icons;
    const char* event;
  };
  const std::vector<Case> cases = {
      {true, 7, 10, 0, 7, "spoils_of_war_converted_to_coin_7"},     // 10.5 to even
      {true, 25, 38, 0, 10, "spoils_of_war_converted_to_coin_25"},  // 37.5 to even
      {false, 2.5f, 6, 0.5f, 2, "diamond_converted_to_coin_dia_amount_2"},
      {false, 0.5f, 0, 0.5f, 0, nullptr},  // the left-over half: nothing sold, nothing paid
  };
  for (const Case& c : cases) {
    EventLog::Default().ClearMemory();
    const float coinsBefore = currencies->GetCurrentCoinAmount();
    // Spoils are sold down to 0, so the amount is simply added. Diamonds can leave a half behind,
    // so only the difference is added: in the last case 0.5 - 0.5 = 0.
    if (c.spoils) currencies->IncreaseSpoilsOfWar(c.held);
    else currencies->IncreaseDiamond(c.held - currencies->GetCurrentDiamondAmount(), false);
    SellingAreaBase* area = c.spoils ? static_cast<SellingAreaBase*>(loot) : gems;
    area->OnInteracted(hub->hubCharacterController->gameObject());
    EXPECT_FLOAT_EQ(currencies->GetCurrentCoinAmount() - coinsBefore, c.coins) << c.held;
    EXPECT_FLOAT_EQ(c.spoils ? currencies->GetCurrentSpoilsOfWarAmount() : currencies->GetCurrentDiamondAmount(), c.left);
    // Icons leave 0.15 s apart and each lands 0.25 s later.
    int most = 0;
    // The loop has to outlast the longest flight: the tenth icon leaves after 9 x 0.15 = 1.35 s
    // and lands at 1.6 s.
    for (int i = 0; i < 150; ++i) {
      Step();
      most = std::max(most, transfer->iconsInFlight + transfer->iconsLanded);
    }
    EXPECT_EQ(transfer->iconsLanded, c.icons) << c.held;
    EXPECT_EQ(transfer->iconsInFlight, 0);
    // The landed count runs on from sale to sale, so it is cleared before the next case.
    transfer->iconsLanded = 0;
    // The amount sold is part of the event's name, so counting exact matches also checks that
    // amount. The case with nothing sold has no name and expects none.
    int sales = 0;
    for (const auto& e : EventLog::Default().Events())
      if (c.event && e.event == c.event) ++sales;
    EXPECT_EQ(sales, c.event ? 1 : 0) << c.held;
  }
}

// A pad fills in two seconds while the character stands on it, but only if its gate is activated.
// Stepping off drops the fill to 0 instead of pausing it.
TEST_F(HubTest, AGatePadChargesOnlyWhenItsGateIsOpenAndStartsAgainAfterSteppingOff) {
  Open();
  auto* forest = Find<ArenaGateBase>("ForestArenaGate");
  auto* mountain = Find<ArenaGateBase>("MountainArenaGate");
  ASSERT_TRUE(forest && mountain);
  EnterHub();
  EXPECT_EQ(mountain->currentGateState, GateState::Activated);  // always open
  EXPECT_EQ(forest->currentGateState, GateState::NotActivated);
  EXPECT_FALSE(forest->arenaGatePortal->activeSelf());
  EXPECT_TRUE(forest->arenaChainLockObj->activeSelf());
  auto* forestPad = forest->GetComponentInChildren<WaitForActionHubArea>(true);
  PlaceCharacterAt(forestPad->transform().position());
  // Longer than the two seconds a full charge takes, so an open gate's pad would have filled and
  // fired by now.
  StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(forestPad->fill(), 0);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));

  // The mountain's boss falls: the forest gate opens at the next hub entry.
  forest->SetPrevBossDefeatedForTest();
  // The gate takes up the defeated boss on entering the hub, so the test has to leave and come
  // back before it opens.
  hub->PassToRunner();
  StepSeconds(1.2f);
  EnterHub();
  EXPECT_EQ(forest->currentGateState, GateState::Activated);
  PlaceCharacterAt(forestPad->transform().position());
  StepSeconds(1.8f);
  // 1.8 s of 2 s is 0.9: nearly full, but the pass has not started yet.
  EXPECT_NEAR(forestPad->fill(), 0.9f, 0.1f);
  PlaceCharacterAt(AreaPosition("LootSellArea"));
  EXPECT_FLOAT_EQ(forestPad->fill(), 0);
  PlaceCharacterAt(forestPad->transform().position());
  StepSeconds(1.0f);
  // One second from empty gives about 0.5. Had the earlier 0.9 been kept, the pad would be full by
  // now.
  EXPECT_LT(forestPad->fill(), 0.6f);  // from 0 again
  StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(forestPad->fill(), 1);
  // The jump, then the arena pass.
  StepSeconds(2.0f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Arena));
  const auto entered = EventLog::Default().Events("publisher", "entered_arena");
  // One charge must lead to one arena pass, even though the character stays on the pad through the
  // jump.
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(Param(entered[0], "arena_type"), "Forest");
}

// Two ways of using an area are covered: the runway pad works by standing on it, while the
// blacksmith area is opened by letting go of the stick there.
TEST_F(HubTest, TheRunwayPadPassesToTheRunnerAfterTwoSecondsAndReleasingOnAnAreaOpensIt) {
  Open();
  EnterHub();
  auto* runway = Find<WaitForActionHubArea>("RunwayPad");
  ASSERT_TRUE(runway);
  // Letting go outside every area fires nothing.
  hub->hubCharacterController->OnCharacterPointerUp();
  // The two events are the ones from entering the hub, so the release added none.
  EXPECT_TRUE(HubEvents().size() == 2u);
  // On the blacksmith: the sword shop opens.
  PlaceCharacterAt(AreaPosition("BlackSmithArea"));
  hub->hubCharacterController->OnCharacterPointerUp();
  const auto areas = EventLog::Default().Events("publisher", "hub_area_interaction");
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(Param(areas[0], "interactable_area_type"), "sword_shop");
  PlaceCharacterAt(runway->transform().position());
  StepSeconds(1.8f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  // 1.8 + 1.0 = 2.8 s, which covers the rest of the two-second charge and the part of the fade
  // before the scene switches.
  StepSeconds(1.0f);
  EXPECT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Runner));
  EXPECT_EQ(Param(EventLog::Default().Events("publisher", "hub_area_interaction").back(), "interactable_area_type"),
            "runway_area");
}

}  // namespace

namespace {

// Exactly one outfit model is active at a time. An evolution changes it at once in the hub, while
// one made elsewhere shows on the next entry.
TEST_F(HubTest, TheHubShowsTheSavedOutfitAndFollowsAnEvolutionOnlyInTheHub) {
  Open();
  EnterHub();
  auto* cloth = hub->hubCharacterController->GetComponent<HubCharacterClothController>();
  // Asserted because the model at index 2 is used below.
  ASSERT_GE(cloth->allClothes.size(), 3u);
  auto shown = [&] {
    std::vector<std::string> out;
    for (auto& c : cloth->allClothes)
      if (c->gameObject().activeSelf()) out.push_back(c->gameObject().name());
    return out;
  };
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(cloth->savedClothesConfig, hub->clothesController->GetSavedClothData());
  hub->clothesController->EvolveToCurrentSwordManWithLevel(2);
  EXPECT_EQ(shown(), std::vector<std::string>{cloth->allClothes[2]->gameObject().name()});
  // Outside the hub the models stay as they are until the character is shown again.
  hub->PassToRunner();
  StepSeconds(1.2f);
  // The saved outfit moves to level 1 here, but the hub character still shows model 2 until the
  // hub is entered again.
  hub->clothesController->EvolveToCurrentSwordManWithLevel(1);
  EXPECT_EQ(shown(), std::vector<std::string>{cloth->allClothes[2]->gameObject().name()});
  EnterHub();
  EXPECT_EQ(shown(), std::vector<std::string>{cloth->allClothes[1]->gameObject().name()});
  EXPECT_TRUE(hub->hubCanvas->activeInHierarchy());  // the hub view brings the canvas back
}

// Opening a panel closes the other one by itself, with no close call in between, and the side
// buttons return only when the panel is closed.
TEST_F(HubTest, PanelsOpenOneAtATimeAndArrowsStepAsideOnceUsed) {
  Open();
  EnterHub();
  auto* ui = world->FindObjectOfType<HubUIManager>(true);
  // Plain objects take the places of the two panels, since only their active flags matter here.
  engine::SceneObject* smith = world->CreateObject("SmithPanel", hub->hubCanvas.get());
  engine::SceneObject* hero = world->CreateObject("HeroPanel", hub->hubCanvas.get());
  ui->hubSwordBuyPanel = smith;
  ui->hubCharacterUpgPanel = hero;
  ui->OpenHubPanelWithPanelState(HubPanelType::HubCharacterUpgradePanel);
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_FALSE(smith->activeSelf());
  EXPECT_FALSE(ui->hubSideButtons->activeSelf());
  ui->OpenHubPanelWithPanelState(HubPanelType::SwordBuyPanel);
  EXPECT_TRUE(smith->activeSelf());
  EXPECT_FALSE(hero->activeSelf());
  ui->OnHubUpgPanelClosed();
  EXPECT_TRUE(ui->hubSideButtons->activeSelf());

  // Any change of spoils hides the loot area's arrow.
  auto* loot = Find<LootSellingArea>("LootSellArea");
  ASSERT_TRUE(loot->areaHighlighter);
  EXPECT_TRUE(loot->areaHighlighter->gameObject().activeSelf());
  // This is a gain and not a sale: the arrow reacts to the amount changing, whichever way it goes.
  currencies->IncreaseSpoilsOfWar(1);
  EXPECT_FALSE(loot->areaHighlighter->gameObject().activeSelf());
}

TEST_F(HubTest, ArrowsStayHiddenOnceTheArenaWasEnteredTwice) {
  {
    // The count is written and flushed before the launch, and the inner scope closes this store
    // before the game opens its own.
    auto store = engine::KeyedStore::Open(dir.path());
    store->SaveInt("enteredArenaCount", 2);
    store->Flush();
  }
  Open();
  EnterHub();
  auto* hero = Find<HubCharUpgradeArea>("HeroUpgradeArea");
  ASSERT_TRUE(hero->areaHighlighter && hero->areaHighlighter->highlighterArrow);
  EXPECT_FALSE(hero->areaHighlighter->highlighterArrow->activeSelf());
  // Even an explicit request to show the highlighter must not bring the arrow back once the arena
  // was entered twice.
  hero->AreaHighlighterToggle(true);
  EXPECT_FALSE(hero->areaHighlighter->highlighterArrow->activeInHierarchy());
}

}  // namespace
