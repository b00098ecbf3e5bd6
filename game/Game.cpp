#include "game/Game.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyedStore.h"

namespace game {

Game::Game(engine::World& world, GameSetup setup) : world_(world), setup_(std::move(setup)) {}

Game::~Game() { Quit(); }

bool Game::Boot() {
  std::error_code ec;
  std::filesystem::create_directories(setup_.dataDir, ec);
  if (ec) {
    engine::Log::Error("cannot create the data folder " + setup_.dataDir + ": " + ec.message());
    return false;
  }
  engine::KeyedStore::SetDefault(engine::KeyedStore::Open(setup_.dataDir));
  world_.RegisterScene(0, "Start", [](engine::World&, engine::Scene&) {});
  world_.LoadSceneNow(0);
  return true;
}

void Game::Quit() {
  if (quit_) return;
  quit_ = true;
  world_.SendApplicationQuit();
  engine::KeyedStore::SetDefault(nullptr);
}

void Game::FillReport(nlohmann::json&) const {}

}  // namespace game
