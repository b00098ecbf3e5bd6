#pragma once
// The part of the game scene the player is in.
#include <string>

enum class PlaySceneType { Runner = 0, Hub = 1, Arena = 2 };

inline const char* PlaySceneTypeName(PlaySceneType t) {
  switch (t) {
    case PlaySceneType::Runner:
      return "Runner";
    case PlaySceneType::Hub:
      return "Hub";
    case PlaySceneType::Arena:
      return "Arena";
  }
  return "Runner";
}
