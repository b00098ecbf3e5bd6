#pragma once
// Coloured log lines naming the calling class, method and line:
//   <color=#RRGGBB>[[Namespace.Class.Method] [Line:N]] ➡ message</color>
#include <fmt/format.h>

#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#if defined(__cpp_lib_source_location)
using LogSourceLocation = std::source_location;
#else
// clang 14 on libstdc++ 12 (the fuzz build) has no std::source_location: the same builtins give
// the bare method name and line.
struct LogSourceLocation {
  static constexpr LogSourceLocation current(const char* function = __builtin_FUNCTION(),
                                             unsigned line = __builtin_LINE()) {
    return LogSourceLocation{function, line};
  }
  constexpr const char* function_name() const { return function_; }
  constexpr unsigned line() const { return line_; }
  const char* function_;
  unsigned line_;
};
#endif

class LogHelper {
 public:
  template <class T>
  static void Log(const T& message, engine::Color logColor,
                  LogSourceLocation loc = LogSourceLocation::current()) {
    Write(engine::LogLevel::Info, fmt::format("{}", message), logColor, loc);
  }
  static void Warning(std::string_view message, engine::Color logColor,
                      LogSourceLocation loc = LogSourceLocation::current()) {
    Write(engine::LogLevel::Warning, message, logColor, loc);
  }
  static void Error(std::string_view message, engine::Color logColor,
                    LogSourceLocation loc = LogSourceLocation::current()) {
    Write(engine::LogLevel::Error, message, logColor, loc);
  }

  // "#RRGGBB": each channel * 255 in single precision, halves to even; alpha ignored.
  static std::string ColorText(engine::Color c);
  static std::string FormatLine(std::string_view message, engine::Color c, std::string_view className,
                                std::string_view methodName, int line);
  struct Caller {
    std::string className;
    std::string methodName;
  };
  // Splits a compiler function signature into "Namespace.Class" and "Method".
  static Caller ParseCaller(std::string_view signature);

 private:
  static void Write(engine::LogLevel level, std::string_view message, engine::Color c,
                    const LogSourceLocation& loc);
};
