#pragma once
// The part of the game scene the player is in.
#include <string>

enum class PlaySceneType { Runner = 0, Hub = 1, Arena = 2 };

// The value's name as analytics sends it; an undefined value reads as its number.
inline std::string PlaySceneTypeName(PlaySceneType type) {
  switch (type) {
    case PlaySceneType::Runner:
      return "Runner";
    case PlaySceneType::Hub:
      return "Hub";
    case PlaySceneType::Arena:
      return "Arena";
  }
  return std::to_string(static_cast<int>(type));
}
