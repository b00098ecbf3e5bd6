#pragma once
// One play session of the game on a world: opens the save store and the service
// stand-ins in the data folder, registers the scenes and boots into scene 0.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class World;
}

namespace game {

struct GameSetup {
  std::string dataDir;
  std::string remoteConfigFile;  // empty: remote-config.json in the data folder
};

class Game {
 public:
  Game(engine::World& world, GameSetup setup);
  ~Game();
  // False (with an error on stderr) when the data folder cannot be used.
  bool Boot();
  // The quit path: every component hears OnApplicationQuit, the store is closed.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // After Quit: the game's state, and whether the progress was kept (written to the file).
  void FillReport(nlohmann::json& report) const;

 private:
  engine::World& world_;
  GameSetup setup_;
  bool quitRequested_ = false;
  bool quit_ = false;
  bool progressKept_ = false;
  // The report's hub part as it was before the store closed (it reads saved values).
  std::string hubAtQuit_;
  std::string arenaAtQuit_;
  std::string onboardingAtQuit_;
};

}  // namespace game
