#pragma once
// The real game booted in the test process (headless, a fixed step) until its start panel
// is up, to learn where the panel's buttons are on the default 1080 x 1920 screen.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"

namespace desktop_test {

// The start panel's button that opens the merge panel.
inline constexpr const char* kMergeButton = "MergeButton";
// The merge button stays hidden on the first level: a data folder one level on shows it.
inline void SeedSecondLevel(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  engine::KeyedStore::Open(dataDir)->SaveInt("playedLevelCount", 1);
}
// The game's log line once the first level stands; the start panel is up from then on.
inline constexpr const char* kLevelLoaded = "Level Loaded Successfully";

// Steps world until the named canvas object is active; false after maxSeconds of game time.
inline bool StepUntilShown(engine::World& world, const char* name, float maxSeconds = 20) {
  for (float t = 0; t <= maxSeconds; t += 1.0f / 60.0f) {
    if (engine::ui::FindCanvasObject(world, name)) return true;
    world.Step(1.0f / 60.0f);
  }
  return false;
}

inline engine::ui::Rect ScreenRect(engine::SceneObject& obj) {
  auto c = obj.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return engine::ui::Rect::MinMax(engine::Vec2(c[0]), engine::Vec2(c[2]));
}

// The button's screen rectangle, or nullopt when the game never shows it.
inline std::optional<engine::ui::Rect> StartPanelButtonRect(const std::string& dataDir, const char* name) {
  SeedSecondLevel(dataDir);
  engine::World world;
  game::GameSetup setup;
  setup.dataDir = dataDir;
  game::Game session(world, setup);
  engine::Log::SetStderrEnabled(false);
  bool shown = session.Boot() && StepUntilShown(world, name);
  engine::Log::SetStderrEnabled(true);
  if (!shown) return std::nullopt;
  return ScreenRect(*engine::ui::FindCanvasObject(world, name));
}

}  // namespace desktop_test
