#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::deque<LogLine> recent;
  int nextId = 1;
  LogLevel stderrLevel = LogLevel::Info;
  bool stderrEnabled = true;
};
LogState& State() {
  static LogState s;
  return s;
}
constexpr std::size_t kRecentLines = 500;
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "[info] ";
  }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  std::vector<Sink> sinks;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.push_back(line);
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    if (s.stderrEnabled && level >= s.stderrLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetStderrLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

std::deque<LogLine> Log::Recent() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.recent;
}

LogCapture::LogCapture() : id_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_) n += l.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace engine
