/*
 * Builds a small hub scene in which the blacksmith and hero panels can be opened, clicked and
 * inspected. Install does the assembly: it makes the currencies and the game manager, binds what
 * the panels depend on into the scene's container, installs the panels and lets one frame pass.
 * The remaining helpers set coins, find views, rows and upgrade lines, and read logged events, and
 * most of them work on pointers that stay null until Install has run.
 */
#pragma once
// A hub with its two panels and nothing else of the hub: the currencies, a view manager, a
// stand-in hub character that counts what the panels ask of it, and the blacksmith content
// the test gives (the shipped one by default).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CurrencyFixture.h"
#include "engine/di/SceneContext.h"
#include "engine/services/EventLog.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/hub/HubCharacterUpgradeButton.h"
#include "game/hub/HubPanelsInstaller.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/ui/UiBuilder.h"

namespace hub_panels_test {

// Four swords: one open from the start with three upgrades, one bought with coins, one
// level-end sword behind two others, and one bought sword with a bundle button.
inline constexpr const char* kTestSwords = R"([
  {"arenaSwordId": "Open Sword", "initialDamage": 5, "initialLenght": 1, "initialRotateSpeed": 6, "swordPrefab": "TestSwordOpen",
   "arenaSwordUpgradeDataList": [
     {"arenaSwordUpgPrice": 50, "arenaSwordDamage": 1, "arenaSwordRotateSpeed": 0.5, "arenaSwordLenght": 0.25},
     {"arenaSwordUpgPrice": 70, "arenaSwordDamage": 2, "arenaSwordRotateSpeed": 0.5, "arenaSwordLenght": 0.25},
     {"arenaSwordUpgPrice": 90, "arenaSwordDamage": 3, "arenaSwordRotateSpeed": 0.5, "arenaSwordLenght": 0.25}]},
  {"arenaSwordId": "Bought Sword", "initialDamage": 9, "unlockPrice": 100, "swordPrefab": "TestSwordBought",
   "arenaSwordUpgradeDataList": [{"arenaSwordUpgPrice": 40, "arenaSwordDamage": 4}]},
  {"arenaSwordId": "Far Sword", "initialDamage": 20, "swordPrefab": "TestSwordFar",
   "arenaSwordUpgradeDataList": [{"arenaSwordUpgPrice": 60, "arenaSwordDamage": 5}]},
  {"arenaSwordId": "Bundle Sword", "initialDamage": 30, "unlockPrice": 900,
   "arenaSwordUpgradeDataList": [{"arenaSwordUpgPrice": 60, "arenaSwordDamage": 5}]}
])";
// Rows refer to swords by arenaSwordId, so an id here has to match one in kTestSwords.
inline constexpr const char* kTestRows = R"([
  {"arenaSwordId": "Open Sword", "isLockedButton": false},
  {"arenaSwordId": "Bought Sword"},
  {"arenaSwordId": "Far Sword", "isLockedButton": false, "isLevelEndSwordButton": true, "levelEndSwordIndex": 2},
  {"arenaSwordId": "Bundle Sword", "redirectIapItemType": "Bundle7", "redirectIapItemTypeWithNoAds": "Bundle7_WithoutNoAds",
   "redirectOverrideString": "IN THE BUNDLE"}
])";

// One object plays both roles the panels need from the character. Calls are counted and the latest
// pose and preview flag kept, so a test can compare them before and after a click.
class FakeHubCharacter : public engine::Component, public IHubCharacterPanelHooks, public IArenaSwordHighlights {
 public:
  int winAnims = 0, particles = 0, highlightChecks = 0;
  bool preview = false;
  HubCharacterAnimState pose = HubCharacterAnimState::NormalIdle;
  // Both holders are null until Install creates them as children of this object.
  engine::SceneObject* back = nullptr;
  engine::SceneObject* hand = nullptr;
  void TriggerWinAnim() override { ++winAnims; }
  void SetAnimationState(HubCharacterAnimState s) override { pose = s; }
  void PreviewModeEnabled(bool on) override { preview = on; }
  void PlayUpgradeParticle() override { ++particles; }
  engine::SceneObject* SwordHolderOnBack() override { return back; }
  engine::SceneObject* BlackSmithSwordHolder() override { return hand; }
  void CheckArenaSwordHighlightStatusOnHub() override { ++highlightChecks; }
};

struct FixedLevelCounter : ILevelCounter {
  // The container is given this object's address, so a test may change the number after Install
  // and later calls return the new one.
  int counter = 4;
  int LevelCounter() const override { return counter; }
};

class HubPanelsTest : public testing_support::CurrencyTest {
 public:  // the kill tests' purchases reach in too
  CurrencySystem::CurrencyManager* currencies = nullptr;
  FakeHubCharacter* character = nullptr;
  FixedLevelCounter levelCounter;
  HubPanels panels;
  ViewManager* views = nullptr;
  RemoteConfigData* remote = nullptr;

  void SetUp() override {
    CurrencyTest::SetUp();
    // The switch is static and outlives the test, so TearDown has to turn it back on.
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    CurrencyTest::TearDown();
  }

  // more: what the test adds to the scene after the panels (another folder's installer).
  void Install(const BlackSmithContent& content = BlackSmithContent::Shipped(),
               const std::function<void(GamePart&)>& more = {}) {
    // The currencies come first because RemoteConfigData::I(), read further down, is made along
    // with them.
    currencies = MakeManager();
    MakeGameManager(PlaySceneType::Hub);
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{world, ctx->container()};
      remote = RemoteConfigData::I();  // made with the currencies, as the foundation's
      scene.container.Bind(currencies);
      scene.container.Bind<ILevelCounter>(&levelCounter);
      views = world.CreateObject("ViewManager")->AddComponent<ViewManager>();
      scene.container.Bind(views);
      character = world.CreateObject("HubCharacter")->AddComponent<FakeHubCharacter>();
      character->back = world.CreateObject("SwordHolderOnBack", &character->gameObject());
      character->hand = world.CreateObject("BlackSmithSwordHolder", &character->gameObject());
      // The same character is bound once under each interface, so calls through either one end up
      // in the same counters.
      scene.container.BindAs<IHubCharacterPanelHooks>(character);
      scene.container.BindAs<IArenaSwordHighlights>(character);
      auto* canvas = ui_build::Canvas(world, "HubCanvas", 20);
      // The bindings above come first so that they are in the container when the installer
      // receives the scene.
      panels = InstallHubPanels(scene, &canvas->gameObject(), content);
      // Runs inside the same Build call as the panels, with the same container; an empty function
      // is skipped.
      if (more) more(scene);
      return 0;
    });
    // One frame passes before the test gets control.
    Step();
  }

  void SetCoins(float amount) {
    currencies->SetAmount(currencies->GetCurrencySO(CurrencyType::Soft, Soft::Coin), amount);
  }
  float Coins() { return currencies->GetCurrentCoinAmount(); }

  BlackSmithPanelView* Smith() const { return views->GetView<BlackSmithPanelView>(); }
  HubCharacterUpgPanelView* Hero() const { return views->GetView<HubCharacterUpgPanelView>(); }
  // The extra frame lets the opened view run an update before the test clicks or reads it.
  void Open(ViewBase* view) {
    view->Show();
    Step();
  }

  ArenaSwordUpgradeButton* Row(const std::string& id) const {
    // Rows that are gone or have no sword data are passed over. An unknown id fails the test and
    // returns null, so a caller that goes straight on to a button must name an existing row.
    for (auto& row : panels.arenaSwordProgressionManager->allArenaSwordUpgradeButtons)
      if (row && row->arenaSwordData && row->arenaSwordData->arenaSwordId == id) return row.get();
    ADD_FAILURE() << "no row for " << id;
    return nullptr;
  }
  // The result is dereferenced unchecked, so the id has to be one the upgrade manager knows.
  HubIncrementalUpgrade& Line(const std::string& id) { return *panels.hubUpgradeManager->GetIncrementalUpgradeByID(id); }
  // Looks at the object's own switch, not its parents': an active button inside a closed panel
  // counts as shown. Null counts as not shown.
  static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& h) {
    // A scene object is asked directly, a component through its gameObject(). The choice is made
    // at compile time, so the branch that does not fit T need not compile.
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      return Shown(h.get());
    else
      return h && h->gameObject().activeSelf();
  }

  static std::vector<engine::services::LoggedEvent> Events(const std::string& name) {
    return engine::services::EventLog::Default().Events("publisher", name);
  }
  static std::string StrParam(const engine::services::LoggedEvent& e, const std::string& key) {
    for (const auto& p : e.params)
      if (p.key == key) return std::get<std::string>(p.value);
    return "<none>";
  }
  static long long IntParam(const engine::services::LoggedEvent& e, const std::string& key) {
    for (const auto& p : e.params)
      if (p.key == key) return std::get<long long>(p.value);
    // Stands for a missing key, so tests should not expect -1000 as a real value.
    return -1000;
  }
};

}  // namespace hub_panels_test
