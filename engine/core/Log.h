#pragma once
// The engine's log: info, warning and error lines to stderr and to any listeners
// (the debug console, tests). Keeps the most recent lines for the console. Lines reach
// stderr exactly as written, except on a terminal, where their colour tags become colours.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Lines at or above this level go to stderr (default Info; tests may raise it).
  static void SetStderrLevel(LogLevel level);
  static void SetStderrEnabled(bool enabled);
  static std::deque<LogLine> Recent();
};

// The rich-text colour tags of a log line (<color=#RRGGBB> or #RRGGBBAA ... </color>, nested)
// as ANSI 24-bit colours, for a terminal; any other text, unknown tags included, is kept.
std::string AnsiColored(std::string_view text);

// Collects every line written while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::deque<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::deque<LogLine> lines_;
  int id_;
};

}  // namespace engine
