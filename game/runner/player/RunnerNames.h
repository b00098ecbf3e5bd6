#pragma once
// Names the runner player shares with its animator, its layers and the scene.
#include <string_view>

struct RunnerAnim {
  static constexpr const char* IDLE = "idle";
  static constexpr const char* WALK = "walk";
  static constexpr const char* WIN = "win";
  static constexpr const char* JUMP = "jump";
  static constexpr const char* WIN_ON_MERGE = "winOnMerge";
  static constexpr const char* IS_ROTATE = "isRotate";
  static constexpr const char* DOUBLE_HAND = "doubleHand";
  static constexpr const char* IDLE_STATE = "A_Idle";
};

// Object layers of the runner. Numbers are ours to pick; the names are what the code asks for.
struct RunnerLayers {
  static constexpr const char* PLAYER = "Player";
  static constexpr const char* COLLECTED_SWORD = "CollectedSword";
  static constexpr int kPlayer = 8;
  static constexpr int kCollectedSword = 9;
  // Names the two layers and keeps held swords from touching each other, once per world.
  static void Register();
  static int Player();
  static int CollectedSword();
};

// The level counter (levels completed) of the level manager in charge; 0 without one.
int RunnerLevelCounter();
