/*
 * Records each event in memory_ and, while a file is open, as a JSON line in that file. mutex_
 * guards file_ and memory_, so events may be appended from several threads; ToJsonLine and
 * ReadFile are static and work without it. ReadFile turns lines written by ToJsonLine back into
 * events.
 */
#include "engine/services/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::services {

EventLog& EventLog::Default() {
  static EventLog log;
  return log;
}

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& dataDir) {
  std::lock_guard lock(mutex_);
  // The old file and the remembered events go before the new path is tried, so a failed Open
  // leaves an empty log that keeps events in memory.
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_ = dataDir + "/events.jsonl";
  memory_.clear();
  // Non-blocking, so a FIFO in its place is refused at once instead of waited on.
  int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  // Opening a FIFO for non-blocking writing gives ENXIO when nobody reads it. One that has a
  // reader opens normally and is caught by the S_ISREG test.
  if (fd < 0 && errno == ENXIO) {
    Log::Error("the event log " + path_ + " is not a regular file; events are not kept");  // a FIFO
    return false;
  }
  if (fd < 0) {
    Log::Error("cannot open the event log " + path_ + " (" + std::strerror(errno) + "); events are not kept");
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    Log::Error("the event log " + path_ + " is not a regular file; events are not kept");
    return false;
  }
  // Drops O_NONBLOCK, which was needed just for the open, and keeps appending.
  fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  // From here file_ owns the descriptor and fclose closes it; if fdopen fails it still has to be
  // closed by hand.
  file_ = fdopen(fd, "a");
  if (!file_) {
    close(fd);
    Log::Error("cannot open the event log " + path_);
    return false;
  }
  return true;
}

void EventLog::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::string EventLog::ToJsonLine(const LoggedEvent& e) {
  nlohmann::json j;
  j["t"] = e.t;
  j["service"] = e.service;
  j["event"] = e.event;
  if (e.level) j["level"] = *e.level;
  nlohmann::json params = nlohmann::json::object();
  // Each value keeps its own JSON type, so 2.0 is written with its decimal point and reads back as
  // a double. If a key occurs twice, the later value wins.
  for (auto& p : e.params) std::visit([&](auto& v) { params[p.key] = v; }, p.value);
  j["params"] = params;
  return j.dump();
}

void EventLog::Append(const std::string& service, const std::string& event, std::optional<int> level,
                      std::vector<EventParam> params) {
  LoggedEvent e{Time::time(), service, event, level, std::move(params)};
  // Built before e is moved into memory_, and outside the lock to keep the locked part short.
  std::string line = ToJsonLine(e);
  {
    std::lock_guard lock(mutex_);
    if (file_) {
      std::fputs(line.c_str(), file_);
      std::fputc('\n', file_);
      std::fflush(file_);
    }
    memory_.push_back(std::move(e));
  }
  Log::Info("event " + line);
}

std::vector<LoggedEvent> EventLog::Events() const {
  std::lock_guard lock(mutex_);
  return memory_;
}

std::vector<LoggedEvent> EventLog::Events(const std::string& service, const std::string& event) const {
  std::lock_guard lock(mutex_);
  std::vector<LoggedEvent> out;
  for (auto& e : memory_)
    if (e.service == service && e.event == event) out.push_back(e);
  return out;
}

void EventLog::ClearMemory() {
  std::lock_guard lock(mutex_);
  memory_.clear();
}

std::vector<LoggedEvent> EventLog::ReadFile(const std::string& path) {
  std::vector<LoggedEvent> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions turned off, a broken line, such as one cut short, gives a discarded value
    // instead of throwing.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) continue;
    LoggedEvent e;
    e.t = j.value("t", 0.0);
    e.service = j.value("service", "");
    e.event = j.value("event", "");
    if (j.contains("level") && j["level"].is_number_integer()) e.level = j["level"].get<int>();
    if (j.contains("params") && j["params"].is_object()) {
      for (auto& [k, v] : j["params"].items()) {
        // Integers must be tested before is_number, which is true for them too: 3 becomes a long
        // long, 3.5 a double. Nulls, arrays and nested objects are dropped.
        if (v.is_string()) e.params.push_back({k, v.get<std::string>()});
        else if (v.is_boolean()) e.params.push_back({k, v.get<bool>()});
        else if (v.is_number_integer()) e.params.push_back({k, v.get<long long>()});
        else if (v.is_number()) e.params.push_back({k, v.get<double>()});
      }
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace engine::services
