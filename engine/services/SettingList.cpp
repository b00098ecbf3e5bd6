/*
 * Splits a comma-separated settings text and hands each key and value to a callback, stopping at
 * the first failure. Pairs before the failing one have been applied by then.
 */
#include "engine/services/SettingList.h"

namespace engine::services {

std::string_view TrimSetting(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool ForEachSetting(std::string_view input, const char* service, std::string& error,
                    const std::function<bool(std::string_view, std::string_view)>& apply) {
  while (!input.empty()) {
    const std::size_t comma = input.find(',');
    const std::string_view pair = TrimSetting(input.substr(0, comma));
    input = comma == std::string_view::npos ? std::string_view{} : input.substr(comma + 1);
    if (pair.empty()) continue;
    // The first '=' divides: "a=b=c" gives key "a" and value "b=c", and "=x" passes an empty key.
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) {
      error = std::string(service) + ": expected key=value, not '" + std::string(pair) + "'";
      return false;
    }
    if (!apply(TrimSetting(pair.substr(0, eq)), TrimSetting(pair.substr(eq + 1)))) return false;
  }
  return true;
}

}  // namespace engine::services
