/*
 * Adds up frames and real time, writes the average once refreshInterval is reached, and then
 * starts a new window.
 */
#include "game/ui/FPSDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::OnEnable() {
  elapsed_ = 0;
  frames_ = 0;
  if (label) label->gameObject().SetActive(true);
}

void FPSDisplay::OnDisable() {
  if (label) label->gameObject().SetActive(false);
}

void FPSDisplay::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  ++frames_;
  if (elapsed_ < refreshInterval) return;
  // 31 frames in 0.516 s give 60.08, shown as 60.
  if (label) label->SetText("FPS " + std::to_string(static_cast<int>(std::lround(frames_ / elapsed_))));
  elapsed_ = 0;
  frames_ = 0;
}
