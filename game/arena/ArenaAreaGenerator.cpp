/*
 * Makes a small grid of arena tiles seem endless by moving the column or row farthest behind the
 * hero to the side ahead. The tile lists are rotated together with the world positions, so list
 * order keeps matching the layout and entry [1][1] stays the middle. The routine compares the hero
 * with that middle tile, and the moves keep net counts from which ResetArenaArea restores the
 * starting layout.
 */
#include "game/arena/ArenaAreaGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

void Shift(const engine::Handle<engine::SceneObject>& tile, engine::Vec3 by) {
  if (engine::SceneObject* o = tile.get()) o->transform().SetPosition(o->transform().position() + by);
}

}  // namespace

// Only restores the layout; the routine runs again once StartEndlessMapRoutine is called.
void ArenaAreaGenerator::OnEnable() {
  ResetArenaArea();
  SetMidField();
}

void ArenaAreaGenerator::OnDisable() {
  StopEndlessMapRoutine();
  if (engine::SceneObject* boss = spawnedBossArea.get()) world().Destroy(boss);
}

void ArenaAreaGenerator::StartEndlessMapRoutine() {
  if (endlessMapRoutine && IsRoutineRunning(endlessMapRoutine)) return;
  endlessMapRoutine = StartRoutine(EndlessMapRoutine());
}

void ArenaAreaGenerator::StopEndlessMapRoutine() {
  if (endlessMapRoutine && IsRoutineRunning(endlessMapRoutine)) StopRoutine(endlessMapRoutine);
  endlessMapRoutine = 0;
}

void ArenaAreaGenerator::ArenaAreaGeneratorEnabled(bool status) {
  if (gameObject().activeSelf() != status) gameObject().SetActive(status);
}

engine::Routine ArenaAreaGenerator::EndlessMapRoutine() {
  for (;;) {
    co_await engine::WaitForSeconds{checkPeriod};
    const engine::Vec3 d = CalculateDistance();
    // At most one move per check, x before z, so a diagonal offset takes two checks to correct.
    if (d.x > distanceToMove)
      MoveFieldToHorizontally(true);
    else if (d.x < -distanceToMove)
      MoveFieldToHorizontally(false);
    else if (d.z > distanceToMove)
      MoveFieldToVertically(true);
    else if (d.z < -distanceToMove)
      MoveFieldToVertically(false);
  }
}

void ArenaAreaGenerator::ResetArenaArea() {
  StopEndlessMapRoutine();
  // The count is copied first because each move changes it. With rightMoveCount 2, two left moves
  // bring it back to 0; with -1, one right move does.
  for (int r = rightMoveCount, i = 0; i < std::abs(r); ++i) MoveFieldToHorizontally(r < 0);
  for (int u = upMoveCount, i = 0; i < std::abs(u); ++i) MoveFieldToVertically(u < 0);
}

void ArenaAreaGenerator::SetMidField() {
  midField = nullptr;
  if (arenaAreaContainer.size() > 1 && arenaAreaContainer[1].arenaAreas.size() > 1)
    midField = arenaAreaContainer[1].arenaAreas[1];
}

void ArenaAreaGenerator::MoveFieldToHorizontally(bool isRight) {
  // Three tile widths, which suits rows of three: at spacing 10, tiles at 0, 10 and 20 become 10,
  // 20 and 30.
  const float jump = 3 * arenaAreaDistance;
  for (ArenaAreaList& row : arenaAreaContainer) {
    auto& tiles = row.arenaAreas;
    if (tiles.empty()) continue;
    if (isRight) {
      std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
      Shift(tiles.back(), {jump, 0, 0});
    } else {
      // Reverse iterators bring the last tile to the front: A B C becomes C A B, and C moves left.
      std::rotate(tiles.rbegin(), tiles.rbegin() + 1, tiles.rend());
      Shift(tiles.front(), {-jump, 0, 0});
    }
  }
  rightMoveCount += isRight ? 1 : -1;
  // Another tile is now in the middle; measuring from the old one would trigger the same move
  // again.
  SetMidField();
}

void ArenaAreaGenerator::MoveFieldToVertically(bool isUp) {
  auto& rows = arenaAreaContainer;
  if (!rows.empty()) {
    const float jump = 3 * arenaAreaDistance;
    if (isUp) {
      // Row 0 lies at the +z edge, so moving up brings the last row to the front.
      std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
      for (auto& tile : rows.front().arenaAreas) Shift(tile, {0, 0, jump});
    } else {
      std::rotate(rows.begin(), rows.begin() + 1, rows.end());
      for (auto& tile : rows.back().arenaAreas) Shift(tile, {0, 0, -jump});
    }
  }
  upMoveCount += isUp ? 1 : -1;
  SetMidField();
}

engine::Vec3 ArenaAreaGenerator::CalculateDistance() const {
  const engine::SceneObject* hero = arenaCharacterTr.get();
  const engine::SceneObject* mid = midField.get();
  // A zero offset passes no positive threshold, so the grid stays put without a hero or a middle
  // tile.
  if (!hero || !mid) return engine::Vec3(0);
  return hero->transform().position() - mid->transform().position();
}
