#pragma once
// The "key=value,key=value" settings the service stand-ins take on the command line.
#include <functional>
#include <string>
#include <string_view>

namespace engine::services {

std::string_view TrimSetting(std::string_view s);

// Calls apply(key, value) for each pair, both trimmed (empty pairs are skipped). False, with
// the error set, at the first pair without '=' (named after `service`) or that apply refuses.
bool ForEachSetting(std::string_view input, const char* service, std::string& error,
                    const std::function<bool(std::string_view, std::string_view)>& apply);

}  // namespace engine::services
