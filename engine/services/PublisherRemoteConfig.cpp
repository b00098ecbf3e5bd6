#include "engine/services/PublisherRemoteConfig.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

using nlohmann::json;

struct TooDeep {};

// Parses the whole text; throws json::exception when it is not JSON and TooDeep when it nests
// deeper than the limit (stored values are written back out, which recurses).
json ParseBounded(std::string_view text, int maxDepth) {
  json::parser_callback_t guard = [maxDepth](int depth, json::parse_event_t, json&) {
    if (depth > maxDepth) throw TooDeep{};
    return true;
  };
  return json::parse(text.begin(), text.end(), guard);
}

void SetTyped(const json& j, std::optional<double>& number, std::optional<bool>& boolean) {
  if (j.is_number()) number = j.get<double>();
  if (j.is_boolean()) boolean = j.get<bool>();
}

}  // namespace

PublisherRemoteConfig& PublisherRemoteConfig::Default() {
  static PublisherRemoteConfig config;
  return config;
}

PublisherRemoteConfig::LoadResult PublisherRemoteConfig::LoadFromDataDir(const std::string& dataDir) {
  return Load((std::filesystem::path(dataDir) / kFileName).string());
}

PublisherRemoteConfig::LoadResult PublisherRemoteConfig::Load(const std::string& path) {
  Clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Log::Info("remote configuration: no " + path + ", no remote values");
    return LoadResult::Missing;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ec)) {
    Log::Error("remote configuration: cannot read " + path + ", no remote values");
    return LoadResult::Malformed;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

PublisherRemoteConfig::LoadResult PublisherRemoteConfig::LoadText(std::string_view text,
                                                                  const std::string& source) {
  Clear();
  json root;
  try {
    root = ParseBounded(text, kMaxDepth);
  } catch (const json::exception& e) {
    Log::Error("remote configuration: " + source + " is not valid JSON, no remote values (" + e.what() + ")");
    return LoadResult::Malformed;
  } catch (const TooDeep&) {
    Log::Error("remote configuration: " + source + " nests deeper than " + std::to_string(kMaxDepth) +
               " levels, no remote values");
    return LoadResult::Malformed;
  }
  if (!root.is_object()) {
    Log::Error("remote configuration: " + source + " must hold a JSON object from key to value, found " +
               root.type_name() + ", no remote values");
    return LoadResult::Malformed;
  }
  for (auto& [key, value] : root.items()) {
    if (value.is_null()) continue;
    Entry entry;
    if (value.is_string()) {
      entry.text = value.get<std::string>();
      json inner = json::parse(entry.text, nullptr, false);
      if (!inner.is_discarded()) SetTyped(inner, entry.number, entry.boolean);
    } else {
      entry.text = value.dump();
      SetTyped(value, entry.number, entry.boolean);
    }
    values_.emplace(key, std::move(entry));
  }
  Log::Info("remote configuration: " + std::to_string(values_.size()) + " values from " + source);
  return LoadResult::Loaded;
}

void PublisherRemoteConfig::Clear() { values_.clear(); }

void PublisherRemoteConfig::SetValue(const std::string& key, std::string jsonText) {
  Entry entry;
  entry.text = std::move(jsonText);
  json inner = json::parse(entry.text, nullptr, false);
  if (!inner.is_discarded()) SetTyped(inner, entry.number, entry.boolean);
  values_[key] = std::move(entry);
}

std::optional<std::string> PublisherRemoteConfig::GetStringValue(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second.text;
}

float PublisherRemoteConfig::GetFloatValue(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.number) return defaultValue;
  double v = *it->second.number;
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return defaultValue;
  return static_cast<float>(v);
}

int PublisherRemoteConfig::GetIntValue(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.number) return defaultValue;
  double v = std::trunc(*it->second.number);
  if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return defaultValue;
  return static_cast<int>(v);
}

bool PublisherRemoteConfig::GetBoolValue(const std::string& key, bool defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.boolean) return defaultValue;
  return *it->second.boolean;
}

}  // namespace engine::services
