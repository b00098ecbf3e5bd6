#pragma once
// What the game may ask of the device: memory, processor frequency, application
// version and the quality level in force. Read from the machine unless set (a run
// that sets them is repeatable on any machine).
#include <optional>
#include <string>

namespace engine {

class SystemInfo {
 public:
  static int systemMemorySize();    // megabytes
  static int processorFrequency();  // megahertz
  static void SetSystemMemorySize(std::optional<int> mb);
  static void SetProcessorFrequency(std::optional<int> mhz);

  static const std::string& version();
  static void SetVersion(std::string version);

  static int qualityLevel();
  static void SetQualityLevel(int level);

  // Parsers of /proc files, exposed for tests; 0 when nothing is found.
  static int ParseMemInfoMB(const std::string& meminfo);
  static int ParseCpuInfoMHz(const std::string& cpuinfo);
};

}  // namespace engine
