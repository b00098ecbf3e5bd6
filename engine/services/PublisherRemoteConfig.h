#pragma once
// The publisher's remote configuration, as our stand-in: values by key, read once from a JSON
// file whose top level is an object from key to a JSON text (a string) or a JSON object. Reads
// are synchronous and never fail: a key that is absent simply has no value.
//
// A missing file gives no values. A file that is not valid JSON (or whose top level is not an
// object, or that nests deeper than kMaxDepth), is not a regular file or is larger than
// kMaxFileBytes logs one error and gives no values. Parsing takes time linear in the text.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

class PublisherRemoteConfig {
 public:
  enum class LoadResult { Loaded, Missing, Malformed };
  static constexpr const char* kFileName = "remote-config.json";
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  // The process-wide service the game reads.
  static PublisherRemoteConfig& Default();

  // Replaces every value by those of DIR/remote-config.json.
  LoadResult LoadFromDataDir(const std::string& dataDir);
  // Replaces every value by those of the file (the --remote-config FILE of the front ends).
  LoadResult Load(const std::string& path);
  // As Load, from text; `source` names it in the log.
  LoadResult LoadText(std::string_view text, const std::string& source);
  void Clear();
  // Sets one value by hand (tests, debug console).
  void SetValue(const std::string& key, std::string jsonText);

  // The text held under `key`: a string value as it is, an object as its JSON.
  std::optional<std::string> GetStringValue(const std::string& key) const;
  // Typed reads: a JSON number or bool, or a string holding one; else the default.
  float GetFloatValue(const std::string& key, float defaultValue) const;
  int GetIntValue(const std::string& key, int defaultValue) const;
  bool GetBoolValue(const std::string& key, bool defaultValue) const;
  std::size_t size() const { return values_.size(); }

 private:
  struct Entry {
    std::string text;
    std::optional<double> number;
    std::optional<bool> boolean;
  };
  std::map<std::string, Entry, std::less<>> values_;
};

}  // namespace engine::services
