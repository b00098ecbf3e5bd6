/*
 * Brings a play session up, shuts it down and describes it as JSON. Boot checks the shipped data,
 * installs the process-wide store, event log and remote configuration, and only then loads scene
 * 0. Quit lets components finish, copies the report parts that must be taken while the store is
 * open, then flushes and closes it. FillReport uses those copies after Quit and asks the live
 * world before it.
 */
#include "game/Game.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/services/PublisherRemoteConfig.h"
#include "engine/store/KeyedStore.h"
#include "game/data/AssetLibrary.h"
#include "engine/core/SystemInfo.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/GameRoot.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/arena/ArenaReport.h"
#include "game/monetisation/ArenaBoostsReport.h"
#include "game/hub/HubReport.h"
#include "game/monetisation/ShopReport.h"
#include "game/onboarding/OnboardingReport.h"
#include "game/runner/RunnerReport.h"
#include "game/skills/SkillReport.h"

namespace game {

Game::Game(engine::World& world, GameSetup setup) : world_(world), setup_(std::move(setup)) {}

Game::~Game() { Quit(); }

// False means malformed remote defaults, an asset that failed to load or scenes that failed to
// register. An unusable data folder does not stop the boot; it only selects the in-memory store
// and leaves the event log unopened.
bool Game::Boot() {
  std::error_code ec;
  std::filesystem::create_directories(setup_.dataDir, ec);
  // Without its folder the game is still played, in memory; said once, here.
  const bool folder = !ec && std::filesystem::is_directory(setup_.dataDir, ec);
  if (!folder)
    engine::Log::Error("cannot create the data folder " + setup_.dataDir + " (" +
                       (ec ? ec.message() : std::string("it is not a folder")) +
                       "); the game is played, but its progress and events are kept in memory only");
  // Shipped data that does not parse is our fault, not the player's: stop with the file named.
  std::string error;
  if (!RemoteConfigData::CheckDefaults(error)) {
    engine::Log::Error("the built-in remote configuration is malformed: " + error);
    return false;
  }
  try {
    AssetLibrary::Shipped().LoadAll();
  } catch (const AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  engine::KeyedStore::SetDefault(folder ? engine::KeyedStore::Open(setup_.dataDir)
                                        : engine::KeyedStore::OpenInMemory());
  if (folder) engine::services::EventLog::Default().Open(setup_.dataDir);
  auto& remote = engine::services::PublisherRemoteConfig::Default();
  // A named file replaces the one in the data folder. If it is missing, that is logged and the
  // boot goes on.
  if (setup_.remoteConfigFile.empty()) {
    if (folder) remote.LoadFromDataDir(setup_.dataDir);
  } else if (remote.Load(setup_.remoteConfigFile) == engine::services::PublisherRemoteConfig::LoadResult::Missing) {
    engine::Log::Error("the remote configuration file " + setup_.remoteConfigFile + " does not exist");
  }
  engine::SystemInfo::SetVersion(TARNWICK_VERSION);
  if (!RegisterScenes(world_)) return false;
  world_.LoadSceneNow(0);
  return true;
}

void Game::Quit() {
  // The destructor calls Quit again after an explicit call; a second pass would overwrite the
  // snapshots with values read after the store was closed.
  if (quit_) return;
  quit_ = true;
  // Components hear the quit first, so what they save in response is in the store before the
  // snapshots and the flush.
  world_.SendApplicationQuit();
  nlohmann::json hub;
  FillHubReport(world_, hub);
  hubAtQuit_ = hub["hub"].dump();
  SnapshotShopReport(world_);
  nlohmann::json arena;
  FillArenaReport(world_, arena);
  // These two get the arena part itself, not the root, so they run after FillArenaReport.
  FillSkillReport(world_, arena["arena"]);
  FillArenaBoostsReport(world_, arena["arena"]);
  arenaAtQuit_ = arena["arena"].dump();
  nlohmann::json onboarding;
  FillOnboardingReport(world_, onboarding);
  onboardingAtQuit_ = onboarding["onboarding"].dump();
  // Whether all this launch saved reached the file, for the report.
  if (engine::KeyedStore* store = engine::KeyedStore::Default())
    progressKept_ = !store->inMemory() && store->Flush();
  engine::KeyedStore::SetDefault(nullptr);
  engine::services::EventLog::Default().Close();
}

void Game::FillReport(nlohmann::json& report) const {
  // Set to null up front, so the keys are present even when a manager does not exist.
  report["playScene"] = nullptr;
  report["gameState"] = nullptr;
  report["uiState"] = nullptr;
  report["levelCounter"] = nullptr;
  report["levelIndex"] = nullptr;
  report["currencies"] = nlohmann::json::object();
  report["qualityLevel"] = engine::SystemInfo::qualityLevel();
  report["progressKept"] = progressKept_;
  report["scene"] = world_.activeScene().name();
  if (auto* gm = Managers::GameManager::Peek()) {
    // Indexed by the numeric value of State, so 1 gives "Playing"; the order must match that enum,
    // and a new state needs a name here.
    static const char* states[] = {"Init", "Playing", "Paused", "Finished"};
    report["gameState"] = states[static_cast<int>(gm->State)];
    report["playScene"] = PlaySceneTypeName(gm->GetPlaySceneType());
  }
  if (auto* ui = Managers::UIManager::Peek()) report["uiState"] = Managers::UIStateName(ui->currentState);
  if (auto* lm = Managers::LevelManager::Peek()) {
    report["levelCounter"] = lm->levelCounter;
    report["levelIndex"] = lm->currentLevelIndex;
  }
  if (auto* cm = CurrencySystem::CurrencyManager::Peek()) {
    for (const auto* asset : cm->CurrencySOList)
      if (asset) report["currencies"][asset->DisplayName] = cm->GetAmount(asset);
  }
  FillRunnerReport(report);
  FillShopReport(world_, report);
  // An empty snapshot means Quit has not filled it, so the live world is read instead.
  if (quit_ && !hubAtQuit_.empty())
    report["hub"] = nlohmann::json::parse(hubAtQuit_);
  else
    FillHubReport(world_, report);
  if (quit_ && !arenaAtQuit_.empty())
    report["arena"] = nlohmann::json::parse(arenaAtQuit_);
  else {
    FillArenaReport(world_, report);
    FillSkillReport(world_, report["arena"]);
    FillArenaBoostsReport(world_, report["arena"]);
  }
  if (quit_ && !onboardingAtQuit_.empty())
    report["onboarding"] = nlohmann::json::parse(onboardingAtQuit_);
  else
    FillOnboardingReport(world_, report);
}

}  // namespace game
