/*
 * Tests memory first, so a device at or under the memory limit gets the low tier whatever its
 * processor frequency.
 */
#include "game/flow/QualityTier.h"

namespace Managers {

QualityTier PickQualityTier(int memoryMB, int cpuMHz, int ramConfigValue, int cpuFrequencyConfigValue) {
  if (memoryMB <= ramConfigValue) return {0.04f, 0, "quality_setting_low_ram", memoryMB};
  if (cpuMHz > cpuFrequencyConfigValue) return {0.02f, 1, "quality_setting_high", memoryMB};
  return {0.04f, 0, "quality_setting_low_cpu", cpuMHz};
}

}  // namespace Managers
