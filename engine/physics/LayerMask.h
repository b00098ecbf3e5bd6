#pragma once
// The 32 object layers and their names, and masks with one bit per layer.
// Layers 0, 1, 2, 4 and 5 carry the built-in names; the game names the rest.
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;
  constexpr LayerMask(int mask = 0) : value(mask) {}
  constexpr operator int() const { return value; }

  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
