#pragma once
// The --report file both front ends write at exit.
#include <string>

namespace engine {
class World;
}
namespace game {
class Game;
}

namespace app {

// False (with a line on stderr) when the file cannot be written.
bool WriteReport(const std::string& path, const engine::World& world, const game::Game& session);

}  // namespace app
