/*
 * Works out the screen diagonal from pixels and dots per inch and classes the device by it and by
 * the aspect ratio; Start stores the answer once, while the static functions take whatever metrics
 * they are given.
 */
#include "game/flow/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Screen.h"

float DeviceTypeChecker::DiagonalSizeInInches(const ScreenMetrics& screen) {
  // Written as a negation so that a NaN density also takes this branch instead of spoiling the
  // division.
  if (!(screen.dpi > 0)) return std::numeric_limits<float>::infinity();
  float w = static_cast<float>(screen.width) / screen.dpi;
  float h = static_cast<float>(screen.height) / screen.dpi;
  return std::sqrt(w * w + h * h);
}

bool DeviceTypeChecker::IsTablet(const ScreenMetrics& screen) {
  int longSide = std::max(screen.width, screen.height);
  int shortSide = std::min(screen.width, screen.height);
  // 2048 x 1536 gives 1 and can pass as a tablet; 2400 x 1080 gives 2 and cannot.
  int ratio = shortSide == 0 ? 0 : longSide / shortSide;  // whole multiples only
  return DiagonalSizeInInches(screen) > 6.5f && ratio < 2;
}

ScreenMetrics DeviceTypeChecker::CurrentScreen() {
  return {engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi()};
}

bool DeviceTypeChecker::IsDeviceTablet() const { return IsTablet(CurrentScreen()); }

float DeviceTypeChecker::DeviceDiagonalSizeInInches() const { return DiagonalSizeInInches(CurrentScreen()); }

void DeviceTypeChecker::Start() { isDeviceTablet = IsDeviceTablet(); }
