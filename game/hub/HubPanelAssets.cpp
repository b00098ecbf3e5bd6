// The blacksmith's data assets: the arena swords and the rows of the panel.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/data/AssetLibrary.h"
#include "game/hub/ArenaSwordData.h"

using nlohmann::json;

namespace {

// Returns the whole file as one string; a file that cannot be opened throws with its path.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw AssetError(path, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Exceptions are off in the parser, so malformed text comes back as a discarded value. Bad syntax,
// a value that is not an array and an empty array all end in the same AssetError, which means the
// callers get at least one record.
json ParseList(const std::string& text, const char* file) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array() || j.empty()) throw AssetError(file, "", "expected a list of records");
  return j;
}

// Three numbers give an opaque colour, four set the alpha too, and other lengths are refused. The
// exception knows nothing of the file or key; Field catches it and adds both.
engine::Color ColorOf(const json& j) {
  const auto c = j.get<std::vector<float>>();
  if (c.size() < 3 || c.size() > 4) throw std::invalid_argument("a colour is [r, g, b] or [r, g, b, a]");
  return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

// Compares the name with the enum values from 0 up to MergeSwordOffer. A value added after that
// one stays unknown here until the loop's bound is moved.
IAPItemType ItemOf(const json& j) {
  const std::string name = j.get<std::string>();
  for (int i = 0; i <= static_cast<int>(IAPItemType::MergeSwordOffer); ++i)
    if (IAPItemTypeName(static_cast<IAPItemType>(i)) == name) return static_cast<IAPItemType>(i);
  throw std::invalid_argument("no item type is named " + name);
}

// Reads the field when present; a value of the wrong type names the field.
template <class T, class Read>
void Field(const json& record, const char* key, T& out, const std::string& where, const char* file, Read read) {
  // An absent key is no error: out keeps the default from its struct.
  auto it = record.find(key);
  if (it == record.end()) return;
  try {
    out = read(*it);
  } catch (const std::exception& e) {
    // For the third record and the key unlockPrice the reported place reads "[2].unlockPrice".
    throw AssetError(file, where + "." + key, e.what());
  }
}
template <class T>
void Field(const json& record, const char* key, T& out, const std::string& where, const char* file) {
  Field(record, key, out, where, file, [](const json& v) { return v.get<T>(); });
}

ArenaSwordData SwordOf(const json& j, const std::string& where, const char* file) {
  ArenaSwordData s;
  Field(j, "arenaSwordId", s.arenaSwordId, where, file);
  Field(j, "initialDamage", s.initialDamage, where, file);
  Field(j, "initialLenght", s.initialLenght, where, file);
  Field(j, "lengthMultiplier", s.lengthMultiplier, where, file);
  Field(j, "initialRotateSpeed", s.initialRotateSpeed, where, file);
  Field(j, "unlockPrice", s.unlockPrice, where, file);
  Field(j, "arenaSwordSprite", s.arenaSwordSprite, where, file);
  Field(j, "arenaSwordSpriteSilhouette", s.arenaSwordSpriteSilhouette, where, file);
  Field(j, "swordPrefab", s.swordPrefab, where, file);
  Field(j, "bladeColor", s.bladeColor, where, file, ColorOf);
  Field(j, "hiltColor", s.hiltColor, where, file, ColorOf);
  // A key missing from an upgrade step becomes 0. A value of the wrong type makes the whole list
  // fail, and the error names arenaSwordUpgradeDataList, not the step. The list is built apart and
  // assigned only when complete.
  Field(j, "arenaSwordUpgradeDataList", s.arenaSwordUpgradeDataList, where, file, [&](const json& list) {
    std::vector<ArenaSwordIncrementalUpgradeData> out;
    for (const json& u : list) {
      ArenaSwordIncrementalUpgradeData d;
      d.arenaSwordUpgPrice = u.value("arenaSwordUpgPrice", 0);
      d.upgSkipItPrice = u.value("upgSkipItPrice", 0);
      d.arenaSwordDamage = u.value("arenaSwordDamage", 0);
      d.arenaSwordRotateSpeed = u.value("arenaSwordRotateSpeed", 0.0f);
      d.arenaSwordLenght = u.value("arenaSwordLenght", 0.0f);
      out.push_back(d);
    }
    return out;
  });
  // The one mandatory field. It is tested last, so a mistyped field elsewhere in the record is
  // reported first.
  if (s.arenaSwordId.empty()) throw AssetError(file, where + ".arenaSwordId", "needs an id");
  return s;
}

BlackSmithRowData RowOf(const json& j, const std::string& where, const char* file) {
  BlackSmithRowData r;
  Field(j, "arenaSwordId", r.arenaSwordId, where, file);
  Field(j, "isLockedButton", r.isLockedButton, where, file);
  Field(j, "isLevelEndSwordButton", r.isLevelEndSwordButton, where, file);
  Field(j, "levelEndSwordIndex", r.levelEndSwordIndex, where, file);
  Field(j, "markAsClaimedBefore", r.markAsClaimedBefore, where, file);
  Field(j, "redirectOverrideString", r.redirectOverrideString, where, file);
  // The optional stays empty when the key is absent, and SwordRow then builds no redirect button
  // for the row.
  Field(j, "redirectIapItemType", r.redirectIapItemType, where, file,
        [](const json& v) { return std::optional<IAPItemType>(ItemOf(v)); });
  Field(j, "redirectIapItemTypeWithNoAds", r.redirectIapItemTypeWithNoAds, where, file,
        [](const json& v) { return std::optional<IAPItemType>(ItemOf(v)); });
  return r;
}

// These names serve both to look up the asset's path and to label its errors.
constexpr const char* kSwordsFile = "ArenaSwordData";
constexpr const char* kRowsFile = "BlackSmithRows";

}  // namespace

// Swords are read before rows because each row must name a sword that is already in the list. Code
// that builds the panel relies on this and uses the result of FindSword without a test.
BlackSmithContent BlackSmithContent::Parse(const std::string& swordsJson, const std::string& rowsJson) {
  BlackSmithContent c;
  const json swords = ParseList(swordsJson, kSwordsFile);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < swords.size(); ++i) {
    const std::string where = "[" + std::to_string(i) + "]";
    c.swords.push_back(SwordOf(swords[i], where, kSwordsFile));
    // insert reports false in second when the id is already in the set, which catches a duplicate
    // at its second appearance.
    if (!ids.insert(c.swords.back().arenaSwordId).second)
      throw AssetError(kSwordsFile, where + ".arenaSwordId", "is already the id of another sword");
  }
  const json rows = ParseList(rowsJson, kRowsFile);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "[" + std::to_string(i) + "]";
    c.rows.push_back(RowOf(rows[i], where, kRowsFile));
    if (!c.FindSword(c.rows.back().arenaSwordId))
      throw AssetError(kRowsFile, where + ".arenaSwordId", "names no sword of " + std::string(kSwordsFile));
  }
  return c;
}

// Loaded on the first call and kept until the program ends, so pointers to its swords stay valid.
// If loading throws, the static stays uninitialised and the next call tries again.
const BlackSmithContent& BlackSmithContent::Shipped() {
  static const BlackSmithContent content = [] {
    AssetLibrary& shipped = AssetLibrary::Shipped();
    return Parse(ReadFile(shipped.PathOf(kSwordsFile)), ReadFile(shipped.PathOf(kRowsFile)));
  }();
  return content;
}
