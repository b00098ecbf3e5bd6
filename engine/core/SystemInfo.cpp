/*
 * Answers questions about the device from one state shared by the whole process. Memory and
 * processor figures are read from the system at the first request and then kept, unless a setter
 * has supplied them. Setting an empty optional drops the kept figure, so the next request reads
 * again.
 */
#include "engine/core/SystemInfo.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {
struct State {
  std::mutex mutex;
  std::optional<int> memory, cpu;
  std::string version = "0.1.0";
  int quality = 1;
};
State& S() {
  static State s;
  return s;
}
// A file that cannot be opened gives an empty string, which the callers turn into 0 or a fallback.
std::string ReadFile(const char* path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

int SystemInfo::ParseMemInfoMB(const std::string& meminfo) {
  std::istringstream in(meminfo);
  std::string key;
  long long kb = 0;
  while (in >> key) {
    if (key == "MemTotal:") {
      in >> kb;
      // The figure is in kilobytes: "MemTotal: 8388608 kB" gives 8192.
      return static_cast<int>(kb / 1024);
    }
  }
  return 0;
}

int SystemInfo::ParseCpuInfoMHz(const std::string& cpuinfo) {
  std::istringstream in(cpuinfo);
  std::string line;
  double best = 0;
  while (std::getline(in, line)) {
    // Matches only at the start of the line.
    if (line.rfind("cpu MHz", 0) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    try {
      // Keeps the fastest core: 1800.5 and 2400.7 end as 2400 after the cut to int. A line whose
      // value is not a number throws and is passed over.
      best = std::max(best, std::stod(line.substr(colon + 1)));
    } catch (...) {
    }
  }
  return static_cast<int>(best);
}

int SystemInfo::systemMemorySize() {
  std::lock_guard lock(S().mutex);
  // A result of 0 is kept as well, so a failed read is not repeated at each call.
  if (!S().memory) S().memory = ParseMemInfoMB(ReadFile("/proc/meminfo"));
  return *S().memory;
}

int SystemInfo::processorFrequency() {
  std::lock_guard lock(S().mutex);
  if (!S().cpu) {
    // The rated maximum where the kernel tells it, else the current clock.
    std::string max = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    int mhz = 0;
    try {
      // The kernel gives kilohertz here: 2400000 becomes 2400.
      if (!max.empty()) mhz = static_cast<int>(std::stoll(max) / 1000);
    } catch (...) {
    }
    // Zero covers both a missing file and text that did not parse.
    if (mhz <= 0) mhz = ParseCpuInfoMHz(ReadFile("/proc/cpuinfo"));
    S().cpu = mhz;
  }
  return *S().cpu;
}

void SystemInfo::SetSystemMemorySize(std::optional<int> mb) {
  std::lock_guard lock(S().mutex);
  S().memory = mb;
}

void SystemInfo::SetProcessorFrequency(std::optional<int> mhz) {
  std::lock_guard lock(S().mutex);
  S().cpu = mhz;
}

const std::string& SystemInfo::version() { return S().version; }
void SystemInfo::SetVersion(std::string version) { S().version = std::move(version); }
int SystemInfo::qualityLevel() { return S().quality; }
void SystemInfo::SetQualityLevel(int level) { S().quality = level; }

}  // namespace engine
