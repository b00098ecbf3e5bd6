#pragma once
// What some data assets read, at each call, from the remote-configuration store.
// The store installs the readers at start-up; a reader left empty gives no remote
// value.
#include <functional>
#include <optional>
#include <vector>

#include "game/feedback/ParticleType.h"

struct BreakableBlockValues {
  int health = 0;
  float exp = 0;
};

struct AssetSources {
  // The remote outfit experience list (stickmanEvolveConfig.exp); nullptr for none.
  std::function<const std::vector<float>*()> stickmanEvolveExp;
  // The remote tower-floor record for a particle type, when breakableBlockConfig is present and has one.
  std::function<std::optional<BreakableBlockValues>(ParticleType)> breakableBlock;
  // An int of the keyed store (SaveManager.LoadValue).
  std::function<int(const std::string& key, int defaultValue)> loadInt;

  static AssetSources& I();
  int LoadInt(const std::string& key, int defaultValue) const {
    return loadInt ? loadInt(key, defaultValue) : defaultValue;
  }
};
