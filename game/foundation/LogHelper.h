#pragma once
// Coloured log lines naming the calling class, method and line:
//   <color=#RRGGBB>[[Namespace.Class.Method] [Line:N]] ➡ message</color>
#include <fmt/format.h>

#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

class LogHelper {
 public:
  template <class T>
  static void Log(const T& message, engine::Color logColor,
                  std::source_location loc = std::source_location::current()) {
    Write(engine::LogLevel::Info, fmt::format("{}", message), logColor, loc);
  }
  static void Warning(std::string_view message, engine::Color logColor,
                      std::source_location loc = std::source_location::current()) {
    Write(engine::LogLevel::Warning, message, logColor, loc);
  }
  static void Error(std::string_view message, engine::Color logColor,
                    std::source_location loc = std::source_location::current()) {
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
  static void Write(engine::LogLevel level, std::string_view message, engine::Color c, const std::source_location& loc);
};
