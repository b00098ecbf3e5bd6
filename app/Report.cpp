/*
 * Writes the frame count, the game time and what the game adds through FillReport as one indented
 * JSON object.
 */
#include "app/Report.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/Game.h"

namespace app {

bool WriteReport(const std::string& path, const engine::World& world, const game::Game& session) {
  nlohmann::json report = nlohmann::json::object();
  report["frames"] = world.clock().frameCount;
  report["time"] = world.clock().time;
  session.FillReport(report);
  std::ofstream out(path);
  out << report.dump(2) << "\n";
  // A stream that failed to open stays failed, so this covers the open too.
  if (!out) {
    std::fprintf(stderr, "tarnwick: cannot write report %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace app
