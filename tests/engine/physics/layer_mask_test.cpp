/*
 * Checks the mapping between layer names and numbers in both directions, including lookups with no
 * answer: -1 for a name, an empty string for a number. It then names layer 9 and clears it again.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

namespace {

TEST(LayerMask, BuiltInAndGameLayerNames) {
  const std::pair<const char*, int> builtIn[] = {
      {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
  for (auto [name, layer] : builtIn) {
    EXPECT_EQ(engine::LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(engine::LayerMask::LayerToName(layer), name);
  }
  EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);  // unnamed layers do not match an empty name
  // Layer 3 sits between built-in layers but has no name, so it reads like 32.
  EXPECT_EQ(engine::LayerMask::LayerToName(3), "");
  EXPECT_EQ(engine::LayerMask::LayerToName(32), "");

  engine::LayerMask::SetLayerName(9, "Sword");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Sword"), 9);
  engine::LayerMask::SetLayerName(9, "");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Sword"), -1);
  engine::LayerMask::SetLayerName(40, "Nowhere");  // out of range: ignored
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
}

}  // namespace
