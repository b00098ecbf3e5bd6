#pragma once
// Decides once, on its first frame, whether the device counts as a tablet (a screen of more
// than 6.5 inches whose long side is less than twice the short side, in whole multiples).
#include "game/foundation/Singleton.h"

struct ScreenMetrics {
  int width = 0;   // pixels
  int height = 0;  // pixels
  float dpi = 0;   // dots per inch
};

class DeviceTypeChecker : public Singleton<DeviceTypeChecker> {
 public:
  bool isDeviceTablet = false;

  bool IsDeviceTablet() const;
  float DeviceDiagonalSizeInInches() const;

  // The rule on given screen metrics. No dots per inch makes the diagonal infinite, so only
  // the aspect test is left.
  static bool IsTablet(const ScreenMetrics& screen);
  static float DiagonalSizeInInches(const ScreenMetrics& screen);

  // The engine's screen.
  static ScreenMetrics CurrentScreen();

  void Start() override;
};
