/*
 * Builds a coloured log line and hands it to the engine log. Write takes the caller's signature
 * from the source location, ParseCaller cuts it into class and method, and FormatLine puts these
 * with the line number and message inside a colour tag. Nothing is kept between calls.
 */
#include "game/foundation/LogHelper.h"

#include <cmath>

namespace {
int Channel(float v) {
  float scaled = v * 255.0f;
  // 0.5 scales to 127.5 and rounds to 128, printed as 80. The clamp keeps a channel at two hex
  // digits: 2.0 scales to 510 and prints as FF.
  int n = static_cast<int>(std::nearbyint(scaled));
  return n < 0 ? 0 : (n > 255 ? 255 : n);
}

std::string Dotted(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}
}  // namespace

std::string LogHelper::ColorText(engine::Color c) {
  return fmt::format("#{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b));
}

std::string LogHelper::FormatLine(std::string_view message, engine::Color c, std::string_view className,
                                  std::string_view methodName, int line) {
  // The message is an argument, not part of the format string, so braces in it print as they are.
  // The three escaped bytes are the UTF-8 arrow.
  return fmt::format("<color={}>[[{}.{}] [Line:{}]] \xE2\x9E\xA1 {}</color>", ColorText(c), className, methodName,
                     line, message);
}

LogHelper::Caller LogHelper::ParseCaller(std::string_view sig) {
  // GCC appends the template arguments as " [with T = int]"; they are cut off before the scan.
  if (auto with = sig.find(" [with "); with != std::string_view::npos) sig = sig.substr(0, with);
  // The qualified name ends at the first '(' outside template brackets and starts
  // after the last blank before it (the return type comes first).
  int depth = 0;
  std::size_t open = std::string_view::npos, start = 0;
  for (std::size_t i = 0; i < sig.size(); ++i) {
    char ch = sig[i];
    if (ch == '<') ++depth;
    else if (ch == '>') --depth;
    else if (depth == 0 && ch == ' ') start = i + 1;
    else if (depth == 0 && ch == '(') {
      open = i;
      break;
    }
  }
  // A bare name without '(' ends here, as does a '(' directly after a blank, which leaves no name
  // between them.
  if (open == std::string_view::npos || open <= start) return {"EMPTY_CLASS_NAME", "EMPTY_METHOD_NAME"};
  std::string_view name = sig.substr(start, open - start);
  while (!name.empty() && (name.front() == '*' || name.front() == '&')) name.remove_prefix(1);
  depth = 0;
  std::size_t split = std::string_view::npos;
  // The last "::" outside template brackets wins: "void A::B::Run(int)" gives the name
  // "A::B::Run", then "A.B" and "Run".
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') split = i;
  }
  if (split == std::string_view::npos) return {"EMPTY_CLASS_NAME", std::string(name)};
  return {Dotted(name.substr(0, split)), std::string(name.substr(split + 2))};
}

void LogHelper::Write(engine::LogLevel level, std::string_view message, engine::Color c,
                      const LogSourceLocation& loc) {
  Caller caller = ParseCaller(loc.function_name());
  // Without a parsed method the line number is printed as 0 too.
  int line = caller.methodName == "EMPTY_METHOD_NAME" ? 0 : static_cast<int>(loc.line());
  engine::Log::Write(level, FormatLine(message, c, caller.className, caller.methodName, line));
}
