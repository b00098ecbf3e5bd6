// JSON reading of every data asset: each record lists its fields once in a Fields overload,
// and the shared reader (JsonFields.h) walks values by their C++ type, so every error can
// name the field.
#include <type_traits>

#include "game/data/AssetLibrary.h"
#include "game/data/AuraAssets.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/ClothesConfig.h"
#include "game/data/ClothesLook.h"
#include "game/data/CourseAssets.h"
#include "game/data/CurrencySO.h"
#include "game/data/DamageTextConfig.h"
#include "game/data/FeedbackAssets.h"
#include "game/data/IncrementalUpgradeSO.h"
#include "game/data/JsonFields.h"
#include "game/data/LevelAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/data/TarnwickConfig.h"

namespace {

using json = nlohmann::json;
using json_fields::Fail;

// Declared ahead because ReadOwn calls it with arguments that do not depend on its template
// parameter, so the name must be known where that template is written.
engine::Color ReadColor(const json& j, const std::string& path, std::string_view file);

// How these assets word their errors, and the types only they hold.
struct AssetWords {
  static constexpr const char* kNotText = "expected a string";
  static constexpr const char* kNotName = "expected one of the names of its enumeration";
  static constexpr const char* kNotVector3 = "expected a 3-vector [x, y, z]";
  // Ignores the name it is given, so a misspelt enumeration name is reported in the same words as
  // a value that is no name at all.
  static std::string UnknownName(const std::string&) { return kNotName; }

  template <class T>
  static constexpr bool Own = std::is_same_v<T, engine::services::HapticPreset> ||
                              std::is_same_v<T, engine::MinMaxCurve> || std::is_same_v<T, engine::Color>;
  // The branches must cover the types listed in Own. The last one has no test of its own and takes
  // whatever is left as a colour, so a type added to Own needs its branch before that.
  template <class T>
  static void ReadOwn(const json& j, const std::string& path, std::string_view file, T& out) {
    if constexpr (std::is_same_v<T, engine::services::HapticPreset>) {
      // The type is tested first because get_ref throws the JSON library's own error on a value
      // that is not a string. A number and an unknown preset name both end as nullopt and share
      // one message.
      auto preset =
          j.is_string() ? engine::services::ParseHapticPreset(j.get_ref<const std::string&>()) : std::nullopt;
      // The dereference below counts on Fail not returning when the optional is empty.
      if (!preset) Fail(file, path, "expected the name of a haptic preset");
      out = *preset;
    } else if constexpr (std::is_same_v<T, engine::MinMaxCurve>) {
      // The data gives a curve as one plain number; a pair of limits is not a form this branch
      // reads.
      out = json_fields::ReadNumber(j, path, file);
    } else {
      out = ReadColor(j, path, file);
    }
  }
};

using Obj = json_fields::Record<AssetWords>;

}  // namespace

// In the global namespace so it may read the private fields of the assets that have them.
struct AssetFields {
  static void Tower(Obj& o, TowerFloorData& t) {
    o("name", t.name);
    o("towerFloorPrefab", t.towerFloorPrefab);
    o("expValue", t.expValue);
    o("particleType", t.particleType);
    o("soundType", t.soundType);
    o("health", t.health);
    o("towerLevel", t.towerLevel);
  }
};

namespace {

void Fields(Obj& o, TarnwickConfig& c) {
  // The text is the key in the data and the member is its target. Renaming the member leaves the
  // data format alone, while changing the text means changing the data files with it.
  o("sceneModeEnabled", c.sceneModeEnabled);
  o("fpsDisplayEnabled", c.fpsDisplayEnabled);
  o("debugConsoleEnabled", c.debugConsoleEnabled);
  o("modifiedGameSpeed", c.modifiedGameSpeed);
  o("screenOrientation", c.screenOrientation);
}

void Fields(Obj& o, Material& m) {
  o("name", m.name);
  // Being an engine::Color, this goes through ReadOwn to ReadColor, so the data may hold hex text
  // or an array.
  o("color", m.color);
}

void Fields(Obj& o, GameLevelData& d) {
  o("name", d.name);
  o("levelPrefab", d.levelPrefab);
}

void Fields(Obj& o, EnvironmentOptions& d) {
  o("name", d.name);
  o("bgColor", d.bgColor);
  o("levelEnvironment", d.levelEnvironment);
}

void Fields(Obj& o, ClothesConfig& c) {
  o("name", c.name);
  o("clothName", c.clothName);
  o("clothLevel", c.clothLevel);
  o("year", c.year);
  o("initialDamage", c.initialDamage);
  o("auraDamage", c.auraDamage);
  o("initialRotateSpeed", c.initialRotateSpeed);
  o("lenght", c.lenght);
  o("stamina", c.stamina);
  o("stickmanSprite", c.stickmanSprite);
  o("stickmanSpriteSilhouette", c.stickmanSpriteSilhouette);
  o("stickmanFullLenghtSprite", c.stickmanFullLenghtSprite);
  o("stickmanFullSpriteWithoutStand", c.stickmanFullSpriteWithoutStand);
  o("isOnlySkinEffective", c.isOnlySkinEffective);
}

void Fields(Obj& o, ClothesLook& l) {
  o("name", l.name);
  o("suit", l.suit);
  o("sleeve", l.sleeve);
  o("legs", l.legs);
  o("boots", l.boots);
  o("belt", l.belt);
  o("skin", l.skin);
  o("headgear", l.headgear);
  o("headgearColor", l.headgearColor);
  o("accent", l.accent);
  o("bodyScale", l.bodyScale);
  o("shoulderWidth", l.shoulderWidth);
  o("limbThickness", l.limbThickness);
  o("pauldrons", l.pauldrons);
  o("pauldronColor", l.pauldronColor);
  o("cape", l.cape);
  o("capeColor", l.capeColor);
}

void Fields(Obj& o, FloatUpgradeInfo& i) {
  o("price", i.price);
  o("skipItPrice", i.skipItPrice);
  o("addUpgradeAmount", i.addUpgradeAmount);
}

// Takes the same three keys as the overload above. Two records are needed because the upgrade
// keeps a separate list for each.
void Fields(Obj& o, IntUpgradeInfo& i) {
  o("price", i.price);
  o("skipItPrice", i.skipItPrice);
  o("addUpgradeAmount", i.addUpgradeAmount);
}

void Fields(Obj& o, IncrementalUpgradeSO& u) {
  o("name", u.name);
  o("incrementalUpgradeType", u.incrementalUpgradeType);
  o("upgradeFloatAmountAfterLoop", u.upgradeFloatAmountAfterLoop);
  o("upgradeIntegerAmountAfterLoop", u.upgradeIntegerAmountAfterLoop);
  o("addPriceAmountAfterLoop", u.addPriceAmountAfterLoop);
  o("skipItPriceAmountAfterLoop", u.skipItPriceAmountAfterLoop);
  o("upgradePriceMultiplier", u.upgradePriceMultiplier);
  o("isUpgradeInteger", u.isUpgradeInteger);
  // Both lists are read whatever isUpgradeInteger holds; the flag does not steer the reading.
  o("upgradeListFloat", u.upgradeListFloat);
  o("upgradeListInteger", u.upgradeListInteger);
}

void Fields(Obj& o, SwordmanData& d) {
  o("maxSwordmanRotateSpeed", d.maxSwordmanRotateSpeed);
  o("minSwordmanRotateSpeed", d.minSwordmanRotateSpeed);
  o("collectableSwordOffset", d.collectableSwordOffset);
  o("maxSwordRange", d.maxSwordRange);
  o("maxDamage", d.maxDamage);
  o("collectableSwordCount", d.collectableSwordCount);
  o("swordIdleRot", d.swordIdleRot);
  o("swordIdlePos", d.swordIdlePos);
  o("swordDefaultRot", d.swordDefaultRot);
  o("swordDefaultPos", d.swordDefaultPos);
  o("secondSwordDefaultPos", d.secondSwordDefaultPos);
}

void Fields(Obj& o, MainSwordData& d) {
  o("name", d.name);
  o("swordLevel", d.swordLevel);
  o("initialDamage", d.initialDamage);
  o("auraDamage", d.auraDamage);
  o("initialRotateSpeed", d.initialRotateSpeed);
  o("lenght", d.lenght);
}

void Fields(Obj& o, CollectableSwordData& d) {
  o("minDamage", d.minDamage);
  o("collectableSwordPrefab", d.collectableSwordPrefab);
}

void Fields(Obj& o, CollectableSwordContainerData& d) {
  o("collectableSwordDataList", d.collectableSwordDataList);
  // Comes after the read, since before it the list would still be empty. The key is repeated so
  // that the error can name the field.
  o.NonEmpty("collectableSwordDataList", d.collectableSwordDataList);
}

void Fields(Obj& o, SwordSkillConfig& s) {
  o("swordSkillType", s.swordSkillType);
  o("swordSkillObject", s.swordSkillObject);
  o("skillDamage", s.skillDamage);
  o("bonusSkillDamage", s.bonusSkillDamage);
  o("skillName", s.skillName);
  o("skillDescription", s.skillDescription);
  o("damageFeedbackColor", s.damageFeedbackColor);
  o("damageOverTimeValue", s.damageOverTimeValue);
  o("damageEffectTime", s.damageEffectTime);
  o("damagePeriod", s.damagePeriod);
}

void Fields(Obj& o, LevelEndSwordConfig& c) {
  o("levelEndSwordModel", c.levelEndSwordModel);
  o("levelEndSwordSprite", c.levelEndSwordSprite);
  o("levelEndSwordImageMat", c.levelEndSwordImageMat);
  o("levelEndSwordSkillConfig", c.levelEndSwordSkillConfig);
}

// Makes no NonEmpty call, unlike the sword container above, so this overload itself raises no
// error for an empty list.
void Fields(Obj& o, LevelEndSwordAreaData& d) { o("levelEndSwordConfigs", d.levelEndSwordConfigs); }

void Fields(Obj& o, AuraConfig& a) {
  o("name", a.name);
  o("auraType", a.auraType);
  o("auraEffect", a.auraEffect);
  o("bonusValuePercent", a.bonusValuePercent);
}

void Fields(Obj& o, OrbitalOrbConfig& a) {
  o("orbPrefab", a.orbPrefab);
  o("bonusDamagePercent", a.bonusDamagePercent);
}

void Fields(Obj& o, IndicatorText& t) {
  o("text", t.text);
  o("hitAmount", t.hitAmount);
  o("color", t.color);
  o("spawnSize", t.spawnSize);
  o("punchAmount", t.punchAmount);
  o("spawnOffset", t.spawnOffset);
}

void Fields(Obj& o, DamageTextConfig& d) {
  o("comboResetTime", d.comboResetTime);
  o("indicatorTexts", d.indicatorTexts);
}

void Fields(Obj& o, BambooStruct& b) {
  o("bambooPart", b.bambooPart);
  o("bambooLastPart", b.bambooLastPart);
  o("gateIncreaseAmount", b.gateIncreaseAmount);
}

void Fields(Obj& o, BambooConfig& b) {
  o("bambooConfigs", b.bambooConfigs);
  o.NonEmpty("bambooConfigs", b.bambooConfigs);
}

void Fields(Obj& o, GateStruct& g) {
  o("maxValue", g.maxValue);
  o("gateColor", g.gateColor);
  o("areaColor", g.areaColor);
}

void Fields(Obj& o, IncrementalGateConfig& g) {
  o("gateStructs", g.gateStructs);
  o.NonEmpty("gateStructs", g.gateStructs);
}

// Keeps the tower floor readable through Fields like the other records, while the access to its
// private members stays in AssetFields.
void Fields(Obj& o, TowerFloorData& t) { AssetFields::Tower(o, t); }

void Fields(Obj& o, MaterialContainerSO& m) {
  o("chestMaterials", m.chestMaterials);
  o.NonEmpty("chestMaterials", m.chestMaterials);
}

void Fields(Obj& o, OfferStruct& s) {
  o("offerSprite", s.offerSprite);
  o("offerAmount", s.offerAmount);
  o("name", s.name);
}

void Fields(Obj& o, OfferSpriteConfig& c) {
  o("name", c.name);
  o("offer", c.offer);
  o.NonEmpty("offer", c.offer);
}

void Fields(Obj& o, engine::AudioClip& c) {
  o("name", c.name);
  o("length", c.length);
  // Tested after the read, on the value from the data; a length of 0 passes. Sub turns the key
  // into the field's path within the file, so the error points at the right clip in a list.
  if (c.length < 0) Fail(o.file(), o.Sub("length"), "must not be negative");
}

void Fields(Obj& o, AudioClipInfo& a) {
  o("volume", a.volume);
  o("soundType", a.soundType);
  o("audioClip", a.audioClip);
}

void Fields(Obj& o, AudioClipList& l) { o("allSounds", l.allSounds); }

void Fields(Obj& o, engine::ParticleEmission& e) {
  o("enabled", e.enabled);
  o("rateOverTime", e.rateOverTime);
  o("burstCount", e.burstCount);
}

// The template of an effect keeps its name beside the particle system's settings.
void Fields(Obj& o, ParticleEffect& p) {
  // A reference, so the reads below land in the effect itself; with a copy they would be lost. In
  // the data these settings sit on the same level as the name, with no object of their own, and
  // only emission is nested.
  engine::ParticleSettings& s = p.settings;
  o("name", p.name);
  o("duration", s.duration);
  o("loop", s.loop);
  o("startLifetime", s.startLifetime);
  o("startSpeed", s.startSpeed);
  o("startSize", s.startSize);
  o("startColor", s.startColor);
  o("gravityModifier", s.gravityModifier);
  o("shapeRadius", s.shapeRadius);
  o("maxParticles", s.maxParticles);
  o("useUnscaledTime", s.useUnscaledTime);
  o("emission", s.emission);
}

void Fields(Obj& o, Particle& p) {
  o("usePooling", p.usePooling);
  o("particleType", p.particleType);
  o("prefab", p.prefab);
  o("duration", p.duration);
}

void Fields(Obj& o, ParticlesConfig& c) { o("particles", c.particles); }

void Fields(Obj& o, HapticData& h) {
  o("hapticName", h.hapticName);
  o("hapticType", h.hapticType);
  o("isContinuousHaptic", h.isContinuousHaptic);
  o("continuousHapticAmplitude", h.continuousHapticAmplitude);
  o("continuousHapticFrequency", h.continuousHapticFrequency);
  o("continuousHapticDuration", h.continuousHapticDuration);
  o("lockedEnum", h.lockedEnum);
}

void Fields(Obj& o, HapticSettings& h) {
  o("hapticPermissionPeriod", h.hapticPermissionPeriod);
  o("hapticData", h.hapticData);
}

// Reads the three kinds independently. Whether they fit together is checked in CheckList, which
// runs for lists only.
void Fields(Obj& o, CurrencySystem::CurrencySO& c) {
  o("name", c.name);
  o("CurrencyType", c.CurrencyType);
  o("SoftCurrencyType", c.SoftCurrencyType);
  o("HardCurrencyType", c.HardCurrencyType);
  o("Icon", c.Icon);
  o("Description", c.Description);
  o("DisplayName", c.DisplayName);
  o("UniqueSaveKey", c.UniqueSaveKey);
  o("InitialAmount", c.InitialAmount);
}

void Fields(Obj& o, BattlefieldConfigSO& b) {
  o("battleFieldTitle", b.battleFieldTitle);
  o("battlefieldPrefab", b.battlefieldPrefab);
  o("battlefieldGateSprite", b.battlefieldGateSprite);
  o("bossSprite", b.bossSprite);
  o("arenaType", b.arenaType);
  o("mapStyle", b.mapStyle);
}

// Lists whose entries must sit at the place their level names.
template <class T>
void CheckList(const std::vector<T>&, std::string_view) {}

// Requires levels to count up from 0 without gaps or repeats, so that a level can serve as an
// index. An entry at index 2 whose clothLevel is 3 fails as "[2].clothLevel" with "must be 2, its
// place in the list". The member pointer lets one loop serve both records.
template <class T, class Level>
void CheckLevels(const std::vector<T>& list, std::string_view file, const char* key, Level level) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].*level != static_cast<int>(i))
      Fail(file, "[" + std::to_string(i) + "]." + key,
           "must be " + std::to_string(i) + ", its place in the list");
}
// Being no template, this overload wins over the empty CheckList above for a list of exactly this
// type.
void CheckList(const std::vector<ClothesConfig>& l, std::string_view file) {
  CheckLevels(l, file, "clothLevel", &ClothesConfig::clothLevel);
}
void CheckList(const std::vector<MainSwordData>& l, std::string_view file) {
  CheckLevels(l, file, "swordLevel", &MainSwordData::swordLevel);
}

// Lookups compare all three kinds, so the other sub-kind must be Null; amounts of two
// currencies under one key would overwrite each other.
void CheckList(const std::vector<CurrencySystem::CurrencySO>& l, std::string_view file) {
  using CurrencySystem::CurrencyType;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const auto& c = l[i];
    std::string at = "[" + std::to_string(i) + "].";
    // Only the sub-kind that does not belong to the currency is tested, here and in the mirrored
    // case below.
    if (c.CurrencyType == CurrencyType::Soft && c.HardCurrencyType != CurrencySystem::HardCurrencyType::Null)
      Fail(file, at + "HardCurrencyType", "must be Null for a soft currency");
    if (c.CurrencyType == CurrencyType::Hard && c.SoftCurrencyType != CurrencySystem::SoftCurrencyType::Null)
      Fail(file, at + "SoftCurrencyType", "must be Null for a hard currency");
    // Tested before the search for duplicates, so an empty key is reported as missing and not as
    // already used.
    if (c.UniqueSaveKey.empty()) Fail(file, at + "UniqueSaveKey", "needs a key");
    // Compares with earlier entries only, so each pair is met once and the later one is blamed:
    // with keys a, b, a the error names entry 2.
    for (std::size_t k = 0; k < i; ++k)
      if (l[k].UniqueSaveKey == c.UniqueSaveKey)
        Fail(file, at + "UniqueSaveKey", "is already used by another currency");
  }
}

// Accepts both cases, so 'c' and 'C' both give 12. The -1 for other characters lies outside 0 to
// 15, so the caller can tell it from a digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hex pairs are scaled from 0..255 to 0..1, while array numbers are taken as they stand: "#FF8000"
// gives about 1, 0.502, 0, and the same colour as an array is [1, 0.502, 0], not [255, 128, 0].
// Nothing here clamps an array's values.
engine::Color ReadColor(const json& j, const std::string& path, std::string_view file) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // The length is tested first, so s[0] is read only from a text of 7 or 9 characters. Both
    // lengths leave whole pairs after the '#', which the loop below needs.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      Fail(file, path, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Alpha starts at 1, so a colour given without it is opaque.
    float ch[4] = {0, 0, 0, 1};
    // i steps over the pairs at 1, 3, 5 and, with alpha, 7, while k counts the channels; the last
    // read is s[8] of a nine-character text.
    for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) Fail(file, path, "has a character that is not a hex digit");
      // The high digit counts sixteen: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
      ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
  }
  // Anything that is neither text nor an array of 3 or 4 stops here, which also keeps the loop
  // below within the four channels.
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    Fail(file, path, "expected a colour [r, g, b] or [r, g, b, a]");
  float ch[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < j.size(); ++i)
    ch[i] = json_fields::ReadNumber(j[i], path + "[" + std::to_string(i) + "]", file);
  return {ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace

// The base class is built before the members, so the message still sees file and field before they
// are moved from. An empty field stands for the document as a whole and is left out of the text;
// otherwise the result reads like "a.json: field 'length' must not be negative".
AssetError::AssetError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(field.empty() ? file + ": " + problem : file + ": field '" + field + "' " + problem),
      file_(std::move(file)),
      field_(std::move(field)) {}

// Reads a document holding one record. CheckList is not called here, so the rules on levels and on
// currencies are enforced for lists alone.
template <class T>
T ParseAsset(std::string_view text, std::string_view file) {
  json j = json_fields::ParseJson(text, file);
  // Value-initialised, so a built-in member without a default of its own starts at zero rather
  // than undefined.
  T out{};
  json_fields::Read<AssetWords>(j, "", file, out);
  return out;
}

// Reads a document holding a list and checks it as a whole once every entry is read, so an error
// inside an entry comes before one about its place. A new CheckList overload in the unnamed
// namespace must stand above this template; declared below, it would not be found, and the empty
// version would be used without a word.
template <class T>
std::vector<T> ParseAssetList(std::string_view text, std::string_view file) {
  json j = json_fields::ParseJson(text, file);
  std::vector<T> out;
  json_fields::Read<AssetWords>(j, "", file, out);
  CheckList(out, file);
  return out;
}

// The two templates are defined only in this source, so callers elsewhere can link only against
// the types instantiated here. A new asset type needs its Fields overload and a line below, or the
// link fails.
#define TARNWICK_ASSET(T)                                       \
  template T ParseAsset<T>(std::string_view, std::string_view); \
  template std::vector<T> ParseAssetList<T>(std::string_view, std::string_view);
// Records read only as parts of others, such as GateStruct or BambooStruct, have a Fields overload
// but need no line here.
TARNWICK_ASSET(TarnwickConfig)
TARNWICK_ASSET(GameLevelData)
TARNWICK_ASSET(EnvironmentOptions)
TARNWICK_ASSET(ClothesConfig)
TARNWICK_ASSET(ClothesLook)
TARNWICK_ASSET(IncrementalUpgradeSO)
TARNWICK_ASSET(SwordmanData)
TARNWICK_ASSET(MainSwordData)
TARNWICK_ASSET(CollectableSwordContainerData)
TARNWICK_ASSET(SwordSkillConfig)
TARNWICK_ASSET(LevelEndSwordAreaData)
TARNWICK_ASSET(AuraConfig)
TARNWICK_ASSET(OrbitalOrbConfig)
TARNWICK_ASSET(DamageTextConfig)
TARNWICK_ASSET(BambooConfig)
TARNWICK_ASSET(IncrementalGateConfig)
TARNWICK_ASSET(TowerFloorData)
TARNWICK_ASSET(MaterialContainerSO)
TARNWICK_ASSET(OfferSpriteConfig)
TARNWICK_ASSET(AudioClipList)
TARNWICK_ASSET(ParticlesConfig)
TARNWICK_ASSET(HapticSettings)
TARNWICK_ASSET(BattlefieldConfigSO)
TARNWICK_ASSET(CurrencySystem::CurrencySO)
#undef TARNWICK_ASSET
