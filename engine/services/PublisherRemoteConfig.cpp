/*
 * Loads a JSON object into a map from key to text and works out the number or boolean in each
 * value at load time, so the typed getters only look up and check ranges. LoadFromDataDir builds a
 * path for Load, which reads the file and passes its text to LoadText. Both loaders clear the map
 * first, so a failed load leaves nothing of an earlier one. SetValue adds or replaces a single
 * entry and leaves the rest. The map has no lock of its own.
 */
#include "engine/services/PublisherRemoteConfig.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/InputFile.h"

namespace engine::services {
namespace {

using nlohmann::json;

// Thrown out of the parser callbacks to abandon the parse. It is not a json::exception, so
// LoadText can report the depth apart from bad syntax.
struct TooDeep {};

// The library's own document builder, counting how deep it is. Its filtering parser (the one
// that takes a callback) would do the same but scans a whole object each time one of its
// member objects ends, which makes wide objects quadratic; this stays linear.
class BoundedDom {
 public:
  // The true makes the builder throw on a syntax error. ParseBounded ignores the result of
  // sax_parse and relies on that exception.
  BoundedDom(json& root, int maxDepth) : dom_(root, true), maxDepth_(maxDepth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool key(json::string_t& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
  bool end_object() { return Leave() && dom_.end_object(); }
  bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
  bool end_array() { return Leave() && dom_.end_array(); }
  bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e) {
    return dom_.parse_error(at, token, e);
  }

 private:
  // Counts before the builder opens the container: with a limit of 64, the 64th nested level is
  // accepted and the 65th throws. Plain values do not count as a level.
  bool Enter() {
    if (++depth_ > maxDepth_) throw TooDeep{};
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int maxDepth_;
  int depth_ = 0;
};

// Parses the whole text; throws json::exception when it is not JSON and TooDeep when it nests
// more than maxDepth arrays and objects (stored values are written back out, which recurses).
json ParseBounded(std::string_view text, int maxDepth) {
  json root;
  BoundedDom dom(root, maxDepth);
  json::sax_parse(text.begin(), text.end(), &dom);
  return root;
}

// Fills at most one of the two. Text, arrays and objects fill neither, so the typed getters give
// their default for them. A double holds every int exactly, so GetIntValue loses nothing by it.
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
  // A missing or refused file returns before LoadText is reached, so the old values must go here.
  Clear();
  InputFile file = ReadInputFile(path, kMaxFileBytes);
  if (file.status == InputFile::Status::Missing) {
    Log::Info("remote configuration: no " + path + ", no remote values");
    return LoadResult::Missing;
  }
  if (file.status == InputFile::Status::Refused) {
    Log::Error("remote configuration: " + path + " " + file.error + ", no remote values");
    return LoadResult::Malformed;
  }
  return LoadText(file.text, path);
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
    // A null counts as an absent key, so the getters give their default.
    if (value.is_null()) continue;
    Entry entry;
    if (value.is_string()) {
      entry.text = value.get<std::string>();
      // A string is parsed once more as JSON: "12" also gives a number, "true" also a boolean, and
      // "hello" stays text only. The false makes bad syntax a discarded value instead of an
      // exception.
      json inner = json::parse(entry.text, nullptr, false);
      if (!inner.is_discarded()) SetTyped(inner, entry.number, entry.boolean);
    } else {
      // The text is the library's own spelling, not the file's: an unquoted 2.50 reads back as
      // "2.5".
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
  // The text is treated like a string value of the file, so "null" is kept here as text without a
  // number or boolean.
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
  // Checked before the cast, because converting a finite double beyond the float range is
  // undefined: 1e39 gives the default.
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return defaultValue;
  return static_cast<float>(v);
}

int PublisherRemoteConfig::GetIntValue(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.number) return defaultValue;
  // Drops the fraction towards zero before the range check: -3.7 gives -3, and 2147483647.9 still
  // fits as 2147483647.
  double v = std::trunc(*it->second.number);
  if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return defaultValue;
  return static_cast<int>(v);
}

bool PublisherRemoteConfig::GetBoolValue(const std::string& key, bool defaultValue) const {
  auto it = values_.find(key);
  // A number is no boolean: a stored 1 gives the default.
  if (it == values_.end() || !it->second.boolean) return defaultValue;
  return *it->second.boolean;
}

}  // namespace engine::services
