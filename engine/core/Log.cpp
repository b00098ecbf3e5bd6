/*
 * Keeps one process-wide log state behind a mutex and sends each line to three places: a bounded
 * history, stderr and the registered sinks. The level and on/off settings filter stderr alone;
 * history and sinks receive every line. Colour tags are translated just for a terminal, on the way
 * to stderr, so stored lines keep them. LogCapture is itself a sink, registered for as long as it
 * lives.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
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
  bool stderrTerminal = isatty(STDERR_FILENO) == 1;
};
LogState& State() {
  // Built on first use, so code that logs during static initialisation finds it ready.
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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" as the ANSI sequence of its colour (alpha has no say there).
std::optional<std::string> AnsiOf(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  std::string out = "\x1b[38;2";
  // Pairs start at 1, 3, 5 and, with alpha, 7; alpha must still be valid hex but is not written.
  // "#FF8000" gives ";255;128;0".
  for (std::size_t i = 1; i < value.size(); i += 2) {
    int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    if (i < 7) out += ";" + std::to_string(hi * 16 + lo);
  }
  return out + "m";
}

constexpr const char* kDefaultColor = "\x1b[39m";
}  // namespace

std::string AnsiColored(std::string_view text) {
  std::string out;
  std::vector<std::string> open;  // the colours entered, innermost last
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    out += text.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i);
    if (lt == std::string_view::npos) break;
    std::size_t gt = text.find('>', lt);
    std::string_view tag =
        gt == std::string_view::npos ? std::string_view{} : text.substr(lt + 1, gt - lt - 1);
    std::optional<std::string> colour;
    if (tag.starts_with("color=")) colour = AnsiOf(tag.substr(6));
    if (colour) {
      open.push_back(*colour);
      out += *colour;
    } else if (tag == "/color" && !open.empty()) {
      open.pop_back();
      // ANSI has no notion of nesting, so closing an inner colour must write the outer one again.
      out += open.empty() ? kDefaultColor : open.back();
    } else {
      // Not a tag we know, or one without '>': only the '<' is copied and the scan goes on right
      // behind it. In "<<color=#FF0000>" the second '<' is thus still found as a tag.
      out += '<';
      i = lt + 1;
      continue;
    }
    i = gt + 1;
  }
  if (!open.empty()) out += kDefaultColor;  // an unclosed colour never spills onto the next line
  return out;
}

void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  std::vector<Sink> sinks;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.push_back(line);
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    if (s.stderrEnabled && level >= s.stderrLevel)
      std::fprintf(stderr, "%s%s\n", Prefix(level),
                   s.stderrTerminal ? AnsiColored(line.text).c_str() : line.text.c_str());
    // Sinks are copied under the lock and called after it is released, so a sink may itself log or
    // add and remove sinks; the mutex is not recursive and would deadlock otherwise.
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

// The sink captures this, so the destructor has to remove it; lines_ is declared before id_ and
// therefore exists before the sink is registered.
LogCapture::LogCapture() : id_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  // Counts matching lines, not occurrences; an empty text matches each line.
  for (auto& l : lines_) n += l.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace engine
