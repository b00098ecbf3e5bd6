#pragma once
// The log every outside-service stand-in writes to: one JSON object a line in
// events.jsonl of the data folder, flushed at once:
//   {"t": game seconds, "service": "...", "event": "...", "level": n, "params": {...}}
// Also echoed to the engine log. With no folder opened, events are only kept in memory.
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::services {

using ParamValue = std::variant<std::string, long long, double, bool>;
struct EventParam {
  std::string key;
  ParamValue value;
};

struct LoggedEvent {
  double t = 0;
  std::string service;
  std::string event;
  std::optional<int> level;
  std::vector<EventParam> params;
};

class EventLog {
 public:
  // The process-wide log the game writes to.
  static EventLog& Default();

  // Appends to DIR/events.jsonl from now on. False (and an error logged) when it cannot be
  // opened or is not a regular file; events are then kept in memory only.
  bool Open(const std::string& dataDir);
  void Close();
  const std::string& path() const { return path_; }

  void Append(const std::string& service, const std::string& event, std::optional<int> level = std::nullopt,
              std::vector<EventParam> params = {});
  // Events appended since the log was opened or cleared (tests read these back).
  std::vector<LoggedEvent> Events() const;
  std::vector<LoggedEvent> Events(const std::string& service, const std::string& event) const;
  void ClearMemory();

  // One JSON line for an event.
  static std::string ToJsonLine(const LoggedEvent& e);
  // Parses events.jsonl back (tests and tools). Malformed lines are skipped.
  static std::vector<LoggedEvent> ReadFile(const std::string& path);

  ~EventLog();

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::vector<LoggedEvent> memory_;
};

}  // namespace engine::services
