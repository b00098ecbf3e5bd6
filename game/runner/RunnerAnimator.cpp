/*
 * Loads the swordman's controller and pose table from JSON on first request and hands the same
 * shared result to later callers; a failed read is logged once and its outcome kept, with no
 * second try.
 */
#include "game/runner/RunnerAnimator.h"

#include <string>

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"

namespace {
template <class T>
std::shared_ptr<const T> Read(engine::AnimRead<T> read) {
  if (!read) engine::Log::Error(read.error);
  return read.value;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> SwordmanAnimatorController() {
  static const auto controller =
      Read(engine::LoadAnimatorController(std::string(TARNWICK_ASSETS_DIR) + "/anim/SwordmanAnimator.json"));
  return controller;
}

std::shared_ptr<const engine::PoseTable> SwordmanPoseTable() {
  static const auto table = Read(engine::LoadPoseTable(std::string(TARNWICK_ASSETS_DIR) + "/anim/SwordmanPoses.json"));
  return table;
}
