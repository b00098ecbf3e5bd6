// The JSON mapping of every remote block. Each record lists its fields once (REMOTE_FIELDS); the
// reader walks them with a path so an error names the exact field. nlohmann's own field macros
// would convert out-of-range numbers silently (1e300 into an int is undefined behaviour) and
// report type errors without the field, so the walk is our own.
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/foundation/RemoteConfigBlocks.h"
#include "game/foundation/RemoteConfigParse.h"

namespace {

using nlohmann::json;

// Walks one parsed JSON tree into a record. Record opens an object and calls the ReadFields
// overload of its type; that calls Field per key, and Field hands the value found to the Value
// overload for the member's type, which for a nested record leads back to Record. After the first
// error Field returns at once, so the target may be half filled and must be dropped when failed()
// is true.
class Reader {
 public:
  explicit Reader(RemoteParseMode mode) : strict_(mode == RemoteParseMode::Shipped) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  template <class T>
  void Field(const char* name, T& out) {
    if (failed()) return;
    // Noted for the ranged overloads too, since they come through here; Record later compares the
    // object's keys with this list. The pointer is stored, not the text, so name has to outlive
    // the record's walk, as a string literal does.
    frame_->names.push_back(name);
    auto it = frame_->object->find(name);
    if (it == frame_->object->end()) {
      if (strict_) FailAt(name, "is missing");
      return;
    }
    // The first name takes no dot and later ones do, while list indexes add none, which gives
    // levelConfigs[2].isEnabled for a field of the third row.
    path_.emplace_back(std::string(path_.empty() ? "" : ".") + name);
    Value(*it, out);
    path_.pop_back();
  }

  // A number field whose value, when present, must lie in min..max: one outside it refuses the
  // block, so the value it had is kept and the log names the field.
  template <class N>
  requires std::is_arithmetic_v<N>
  void Field(const char* name, N& out, N min, N max) {
    if (failed()) return;
    // Asked before the read, because afterwards an absent field and one holding the same value
    // look alike. An absent field keeps its construction value without a range check.
    bool present = frame_->object->contains(name);
    N value = out;
    Field(name, value);
    if (failed() || !present) return;
    // Both bounds are allowed values. N is deduced from the field and the bounds together, so the
    // bounds need the field's exact type: a plain 0 for a float field does not compile.
    if (value < min || value > max) return FailAt(name, Number(value) + " is outside " + Number(min) + ".." + Number(max));
    out = value;
  }

  // A list of numbers, each in min..max; a `filled` list may not be empty either.
  template <class N>
  requires std::is_arithmetic_v<N>
  void Field(const char* name, std::vector<N>& out, N min, N max, bool filled = false) {
    if (failed()) return;
    bool present = frame_->object->contains(name);
    std::vector<N> values = out;
    Field(name, values);
    if (failed() || !present) return;
    if (filled && values.empty()) return FailAt(name, "is empty");
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i] < min || values[i] > max)
        return FailAt(std::string(name) + "[" + std::to_string(i) + "]",
                      Number(values[i]) + " is outside " + Number(min) + ".." + Number(max));
    out = std::move(values);
  }

  template <class T>
  void Record(const json& j, T& out);

  void Value(const json& j, int& out) {
    // Unsigned is asked first because nlohmann counts unsigned numbers as integers too. Read as a
    // signed 64-bit value, 18446744073709551615 would wrap to -1 and pass the range test; here it
    // is refused.
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      if (v < INT_MIN || v > INT_MAX) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else if (j.is_number_float()) {
      // Numbers written with a point or an exponent are taken when whole: 3.0 gives 3 and 1e3
      // gives 1000, while 2.5 is refused. Integers too long for 64 bits are also parsed as
      // floating point and end at the range test.
      double v = j.get<double>();
      if (!std::isfinite(v) || v != std::floor(v)) return Fail("expected a whole number, found " + Text(j));
      // Tested before the cast, which is undefined for a double outside the int range. A double
      // holds both limits exactly, so the comparison does not round.
      if (v < INT_MIN || v > INT_MAX) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else {
      // A null lands here as well: a key with null counts as present, not as absent, and refuses
      // the block.
      Fail(std::string("expected an integer, found ") + j.type_name());
    }
  }

  void Value(const json& j, float& out) {
    if (!j.is_number()) return Fail(std::string("expected a number, found ") + j.type_name());
    double v = j.get<double>();
    // Narrowing a double beyond the float range is undefined, so the limit comes first. A tiny
    // number is no error: 1e-60 becomes 0.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return Fail(Text(j) + " is out of the float range");
    out = static_cast<float>(v);
  }

  void Value(const json& j, bool& out) {
    if (!j.is_boolean()) return Fail(std::string("expected true or false, found ") + j.type_name());
    out = j.get<bool>();
  }

  void Value(const json& j, std::string& out) {
    if (!j.is_string()) return Fail(std::string("expected a string, found ") + j.type_name());
    out = j.get<std::string>();
  }

  template <class E>
  requires std::is_enum_v<E>
  void Value(const json& j, E& out) {
    // Goes through the int overload, so an enumeration gets the same whole-number and range rules;
    // the cast waits for success, so a refused value leaves out alone.
    int v = 0;
    Value(j, v);
    if (!failed()) out = static_cast<E>(v);
  }

  template <class T>
  void Value(const json& j, std::vector<T>& out) {
    if (!j.is_array()) return Fail(std::string("expected a list, found ") + j.type_name());
    // The list is built aside and replaces the old one whole: one remote entry takes the place of
    // three default ones. Each entry starts from its own construction value, so a row's absent
    // fields take nothing from the row formerly at that index.
    std::vector<T> items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size() && !failed(); ++i) {
      path_.push_back("[" + std::to_string(i) + "]");
      T item{};
      Value(j[i], item);
      path_.pop_back();
      items.push_back(std::move(item));
    }
    if (!failed()) out = std::move(items);
  }

  // std::string and std::vector are classes too, but their own overloads win: the string one is no
  // template and the vector one is more specialised.
  template <class T>
  requires std::is_class_v<T>
  void Value(const json& j, T& out) { Record(j, out); }

 private:
  // One per open record, living on the stack of its Record call: the JSON object and the names
  // ReadFields has asked for so far.
  struct Frame {
    const json* object;
    std::vector<const char*> names;
  };

  std::string Path() const {
    std::string p;
    for (const std::string& part : path_) p += part;
    return p;
  }
  static std::string Text(const json& j) { return j.dump(); }
  template <class N>
  static std::string Number(N n) { return json(n).dump(); }

  // The first error stays, since later ones may only follow from a half-read record. An error at
  // the root has no path and is given without a prefix.
  void Fail(const std::string& what) {
    if (failed()) return;
    std::string where = Path();
    error_ = where.empty() ? what : where + ": " + what;
  }
  // For errors found while the field is not on the path, either before Field pushes it or after it
  // has popped it; the name is added just for the message.
  void FailAt(const std::string& name, const std::string& what) {
    path_.emplace_back(std::string(path_.empty() ? "" : ".") + name);
    Fail(what);
    path_.pop_back();
  }

  bool strict_;
  // Null until the first Record call, so Field must run inside a Record.
  Frame* frame_ = nullptr;
  std::vector<std::string> path_;
  std::string error_;
};

// The sound ranges of remote numbers that could otherwise stop the game or make it endless.
constexpr float kMostAmount = 1e12f;       // prices, experience, amounts
constexpr float kMostMultiplier = 1e6f;    // level-end multipliers
constexpr float kMostSeconds = 86400.0f;   // waits

// Declares how a record's fields are walked: REMOTE_FIELDS(Type, field1, field2, ...).
#define REMOTE_FIELD(f) r.Field(#f, v.f);
// The member's name is also its JSON key, so renaming a member changes the key it is read from.
// Fields listed this way get the checks of their type; one that needs a range has its ReadFields
// written out by hand.
#define REMOTE_FIELDS(Type, ...) \
  void ReadFields(Reader& r, Type& v) { NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(REMOTE_FIELD, __VA_ARGS__)) }
// A record that adds nothing to its base.
#define REMOTE_SAME_AS(Type, Base) \
  void ReadFields(Reader& r, Type& v) { ReadFields(r, static_cast<Base&>(v)); }

// This reader has to stand above the REMOTE_SAME_AS lines that use it, because they are ordinary
// functions calling an overload that must already be declared. Their cast picks the base's
// overload; without it each would call itself endlessly.
REMOTE_FIELDS(OfferCadenceConfig, firstOfferLevel, offerLevelCycle, isEnabled)
REMOTE_SAME_AS(BambooUpgradeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(StickmanUpgradeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(CollectableSwordCountUpgradeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(GateCapacityUpgradeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(DoubleSwordOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(BlockUpgradeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(BundleOneOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(BundleThreeOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(BundleFourOfferConfig, OfferCadenceConfig)
REMOTE_SAME_AS(BundleFiveOfferConfig, OfferCadenceConfig)
REMOTE_FIELDS(BundleTwoOfferConfig, isEnabled)
REMOTE_FIELDS(PowerUpButtonCadenceConfig, firstOfferLevel, buttonLevelCycle, isEnabled)
REMOTE_SAME_AS(DamageAuraOfferConfig, PowerUpButtonCadenceConfig)
REMOTE_SAME_AS(LengthAuraOfferConfig, PowerUpButtonCadenceConfig)
REMOTE_SAME_AS(RotateSpeedAuraOfferConfig, PowerUpButtonCadenceConfig)
REMOTE_SAME_AS(OrbitalOrbOfferConfig, PowerUpButtonCadenceConfig)

// Level numbers are 1-based (0: none); a negative one would overflow the level arithmetic.
void ReadFields(Reader& r, LevelConfig& v) {
  // A negative number in the first list entry is reported with its full path, as
  // levelConfigs[0].levelNumber: -1 is outside 0..2147483647.
  r.Field("levelNumber", v.levelNumber, 0, INT_MAX);
  r.Field("isEnabled", v.isEnabled);
}
void ReadFields(Reader& r, LevelConfigRemoteData& v) {
  r.Field("levelConfigs", v.levelConfigs);
  r.Field("levelToLoopFrom", v.levelToLoopFrom, 0, INT_MAX);
}
REMOTE_FIELDS(SettingsOptions, isSoundEnabledOnStart, isHapticEnabledOnStart)
void ReadFields(Reader& r, InterstitialOptions& v) {
  r.Field("interPlacement", v.interPlacement);
  r.Field("interWinWaitTime", v.interWinWaitTime, 0.0f, kMostSeconds);
}
REMOTE_FIELDS(RateUsConfig, rateUsPopupLevel)
// Experience thresholds per outfit level: a negative one, or none at all, is no table.
void ReadFields(Reader& r, StickmanEvolveConfig& v) { r.Field("exp", v.exp, 0.0f, kMostAmount, true); }
void ReadFields(Reader& r, MergePanelConfig& v) {
  r.Field("mergeSwordItemPrice", v.mergeSwordItemPrice, 0.0f, kMostAmount);
}

// Shop rows: no negative price or amount.
void ReadFields(Reader& r, BundleItemConfig& v) {
  r.Field("bundleItemName", v.bundleItemName);
  r.Field("isEnabled", v.isEnabled);
  r.Field("price", v.price, 0.0f, kMostAmount);
}
// Shared by the rows that differ in their name key and in having an amount. The callers pass name
// as a reference into the same row, so reading it fills v.
template <class Row>
void ReadNamedRow(Reader& r, const char* nameField, std::string& name, Row& v) {
  r.Field(nameField, name);
  // Rows without an amount member skip this at compile time, and in Shipped mode an amount key in
  // such a row is then an unknown field.
  if constexpr (requires { v.amount; }) r.Field("amount", v.amount, 0, INT_MAX);
  r.Field("price", v.price, 0.0f, kMostAmount);
}
void ReadFields(Reader& r, SkipItItemConfig& v) { ReadNamedRow(r, "skipItItemName", v.skipItItemName, v); }
void ReadFields(Reader& r, CharacterItemConfig& v) { ReadNamedRow(r, "characterItemName", v.characterItemName, v); }
void ReadFields(Reader& r, MoneyItemConfig& v) { ReadNamedRow(r, "moneyItemName", v.moneyItemName, v); }
void ReadFields(Reader& r, CoinItemConfig& v) { ReadNamedRow(r, "coinItemName", v.coinItemName, v); }
REMOTE_FIELDS(IAPConfig, isShopEnabled, skipItConsecutiveUseLimit, runnerShopLandingLevel,
              arenaShopLandingThreshold, bundlePremiumPackOfferIsEnabled, bundlePremiumPackCoinAmount,
              bundlePremiumPackSkipItAmount, bundlePremiumPackOfferThreshold, bundleStarterPackOfferIsEnabled,
              bundleStarterPackMoneyAmount, bundleStarterPackSkipItAmount, bundleStarterPackOfferThreshold,
              bundleBestSellerRunnerPackOfferIsEnabled, bundleBestSellerRunnerPackSkipItAmount,
              bundleBestSellerRunnerPackMoneyAmount, bundleBestSellerRunnerPackOfferThreshold,
              bundleBestSellerIdlePackOfferIsEnabled, bundleBestSellerIdlePackSkipItAmount,
              bundleBestSellerIdlePackCoinAmount, bundleBestSellerIdlePackOfferThreshold,
              bundleLimitedHeroPackOfferIsEnabled, bundleLimitedHeroPackSkipItAmount,
              bundleLimitedHeroPackCoinAmount, bundleLimitedHeroPackOfferThreshold,
              bundleHeroPackOfferIsEnabled, bundleHeroPackSkipItAmount, bundleHeroPackOfferThreshold,
              bundleSwordPackOfferIsEnabled, bundleSwordPackSkipItAmount, bundleSwordPackOfferThreshold,
              bundleDoubleSwordOfferIsEnabled, bundleDoubleSwordOfferThreshold, bundleNoAdsOfferIsEnabled,
              bundleNoAdsWithTicketOfferIsEnabled, bundleNoAdsWithTicketSkipItAmount,
              bundleNoAdsWithTicketOfferThreshold, bundleItemConfigs, skipItItemConfigs, characterItemConfigs,
              moneyItemConfigs, coinItemConfigs)

// A hex multiplier of 0 or less gives hexes that never break (a level end without end); one far
// too large, hexes that nothing breaks.
void ReadFields(Reader& r, LevelEndDifficultyConfig& v) {
  // FLT_MIN is the smallest positive normal float, so the inclusive lower bound shuts out 0 and
  // also a number like 1e-60, which has become 0 by the time it is compared.
  r.Field("levelEndHexGlobalMultipliers", v.levelEndHexGlobalMultipliers, FLT_MIN, kMostMultiplier);
  r.Field("levelEndHexLocalMultipliers", v.levelEndHexLocalMultipliers, FLT_MIN, kMostMultiplier);
  r.Field("levelEndMoneyGlobalMultipliers", v.levelEndMoneyGlobalMultipliers, 0.0f, kMostMultiplier);
  r.Field("levelEndMoneyLocalMultipliers", v.levelEndMoneyLocalMultipliers, 0.0f, kMostMultiplier);
  r.Field("levelEndDiamondGlobalMultipliers", v.levelEndDiamondGlobalMultipliers, 0.0f, kMostMultiplier);
  r.Field("levelEndDiamondLocalMultipliers", v.levelEndDiamondLocalMultipliers, 0.0f, kMostMultiplier);
}
void ReadFields(Reader& r, QualityConfig& v) {
  r.Field("ramConfigValue", v.ramConfigValue, 0, INT_MAX);
  r.Field("cpuFrequencyConfigValue", v.cpuFrequencyConfigValue, 0, INT_MAX);
}

// Upgrade rows: no negative price.
template <class Info>
void ReadUpgradeInfo(Reader& r, Info& v) {
  r.Field("price", v.price, 0, INT_MAX);
  r.Field("skipItPrice", v.skipItPrice, 0, INT_MAX);
  r.Field("addUpgradeAmount", v.addUpgradeAmount);
}
void ReadFields(Reader& r, IntUpgradeInfo& v) { ReadUpgradeInfo(r, v); }
void ReadFields(Reader& r, FloatUpgradeInfo& v) { ReadUpgradeInfo(r, v); }
void ReadFields(Reader& r, IncrementalUpgradeConfigBase& v) {
  r.Field("isEnabled", v.isEnabled);
  r.Field("addPriceAmountAfterLoop", v.addPriceAmountAfterLoop, 0, INT_MAX);
  r.Field("skipItPriceAmountAfterLoop", v.skipItPriceAmountAfterLoop, 0, INT_MAX);
  r.Field("upgradeIntegerAmountAfterLoop", v.upgradeIntegerAmountAfterLoop);
  r.Field("upgradeListInt", v.upgradeListInt);
  r.Field("upgradeFloatAmountAfterLoop", v.upgradeFloatAmountAfterLoop);
  r.Field("upgradeListFloat", v.upgradeListFloat);
}
REMOTE_SAME_AS(EvolutionIncrementalUpgradesConfig, IncrementalUpgradeConfigBase)
REMOTE_SAME_AS(RotateSpeedIncrementalUpgradesConfig, IncrementalUpgradeConfigBase)
REMOTE_SAME_AS(LengthIncrementalUpgradesConfig, IncrementalUpgradeConfigBase)
REMOTE_SAME_AS(IncomeIncrementalUpgradesConfig, IncrementalUpgradeConfigBase)
REMOTE_FIELDS(IncrementalUpgradeConfig, evolutionIncrementalUpgradesConfig,
              rotateSpeedIncrementalUpgradesConfig, lengthIncrementalUpgradesConfig,
              incomeIncrementalUpgradesConfig)
REMOTE_FIELDS(ArenaUpgradeConfigBase, upgradeListFloat, upgradeListInteger, isEnabled)
REMOTE_SAME_AS(StaminaUpgradeConfig, ArenaUpgradeConfigBase)
REMOTE_SAME_AS(DamageUpgradeConfig, ArenaUpgradeConfigBase)
REMOTE_SAME_AS(CriticalDamageUpgradeConfig, ArenaUpgradeConfigBase)
REMOTE_SAME_AS(HPUpgradeConfig, ArenaUpgradeConfigBase)
REMOTE_SAME_AS(MovementUpgradeConfig, ArenaUpgradeConfigBase)
REMOTE_FIELDS(ArenaHeroUpgradeConfig, staminaUpgradeConfig, damageUpgradeConfig, criticalDamageUpgradeConfig,
              hpUpgradeConfig, movementUpgradeConfig)

// A block of no health, or of negative experience, breaks the tower's arithmetic.
void ReadFields(Reader& r, BreakableBlockRemoteData& v) {
  r.Field("health", v.health, 1, INT_MAX);
  r.Field("exp", v.exp, 0.0f, kMostAmount);
}
REMOTE_FIELDS(BreakableBlockConfig, Wood, Rock, Iron, Gold, Diamond, Emerald, Ruby, Amethyst, Amber, Saphire,
              Obsidian, Pearl, Opal, Quartz, Turqouise)

REMOTE_FIELDS(SkipItConfigArenaUpdate, runnerMultiplierTicketCount, incrementalUpgradeTicketCount,
              runnerSwordUpgradeOfferTicketCount, runnerCharacterOfferTicketCount,
              runnerDoubleSwordOfferTicketCount, runnerBlockUpgradeOfferTicketCount,
              runnerShortSwordUpgradeOfferTicketCount, runnerGateUpgradeOfferTicketCount,
              runnerBambooUPgradeOfferTicketCount, arenaReviveTicketCount, arenaLevelStartBoosterTicketCount,
              arenaSkillReshuffleTicketCount, arenaMultiplierTicketCount)
REMOTE_FIELDS(BossOptions, HP, damage)
REMOTE_FIELDS(BossConfig, barbarian, viking, skeleton)
// No enemy without health, and no strike that heals the hero (the hit takes the amount off).
void ReadFields(Reader& r, EnemyProperties& v) {
  r.Field("enemyLevel", v.enemyLevel);
  r.Field("health", v.health, 1, INT_MAX);
  r.Field("damage", v.damage, 0, INT_MAX);
}
REMOTE_FIELDS(EnemyOption, enemyType, enemyProperties)
REMOTE_FIELDS(EnemyRemoteConfig, enemyOptions)
REMOTE_FIELDS(SkillCollectItemConfig, isChestEnabled)
REMOTE_FIELDS(ArenaCharacterReviveConfig, increaseStaminaPercentForStaminaRevive,
              increaseStaminaPercentForHealthRevive)
REMOTE_FIELDS(MapOption, mapStyle)
REMOTE_FIELDS(ArenaMapConfig, mountainMapOption, forestMapOption, islandMapOption)
REMOTE_FIELDS(ArenaGeneralConfig, dieCountdownForRevive, interstitialShowStartIndex,
              arenaEnterIntervalForInter, subsequentRunnerPlayCountForRunnerCycle, runnerCycleLimit,
              arenaCharacterBaseDamageMultiplier, arenaEndMultiplierList)
REMOTE_FIELDS(CollectableClass, consumableType, value)
REMOTE_FIELDS(OfferClass, collectableClasses)
REMOTE_FIELDS(ArenaBoostOfferConfig, offerStartCycleIndex, offerList, infiniteOffer)

void ReadFields(Reader& r, CollectableSwordConfig& v) {
  // The last argument refuses an empty list; a remote block without this key still keeps the
  // construction value.
  r.Field("collectableSwordMinDamages", v.collectableSwordMinDamages, 0, INT_MAX, true);
}
REMOTE_FIELDS(CurrencyConfig, gemToCoinRate, spoilToCoinRate)
void ReadFields(Reader& r, RunnerMultiplierPanelConfig& v) {
  r.Field("runnerMultiplierMinDollarAmount", v.runnerMultiplierMinDollarAmount, 0, INT_MAX);
}
REMOTE_FIELDS(DebugConfig, debugConsoleEnabled, logsEnabled)
// A purchase takes at least one step, and no step pays the player.
void ReadFields(Reader& r, ProgressClass& v) {
  r.Field("stepAmount", v.stepAmount, 1, INT_MAX);
  r.Field("stepCostList", v.stepCostList, 0, INT_MAX);
}
REMOTE_FIELDS(MergeSystemBuyProgressConfig, itemProgressList, itemInfiniteProgress, capacityProgressList,
              capacityInfiniteProgress, capacityBuyHardCap, swordBuyHardCap)

template <class T>
void Reader::Record(const json& j, T& out) {
  if (!j.is_object()) return Fail(std::string("expected an object, found ") + j.type_name());
  Frame frame{&j, {}};
  Frame* outer = frame_;
  frame_ = &frame;
  ReadFields(*this, out);
  // The outer record goes on with its next field in its own object. Without this, frame_ would
  // point to a local that is gone.
  frame_ = outer;
  // Remote blocks may carry extra keys. After a failure the list of names is incomplete, because
  // Field returns before noting them, so there is nothing to compare with.
  if (!strict_ || failed()) return;
  // Because ReadFields runs first, a misspelt key shows up as a missing field; this loop catches
  // keys left over when every field was found. Nested records have checked their own keys by now.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* name : frame.names) known = known || it.key() == name;
    if (!known) return FailAt(it.key(), "is not a field of this record");
  }
}

}  // namespace

// On success error is left as it was, so callers have to go by the result and not by an empty
// text.
template <class Block>
bool ParseRemoteBlock(std::string_view text, Block& out, RemoteParseMode mode, std::string& error) {
  json j;
  try {
    // Parsing throws on bad syntax and on numbers too large for a double, such as 1e400; both
    // exceptions derive from json::exception. When an object repeats a key, the last value counts.
    j = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    error = std::string("not valid JSON (") + e.what() + ")";
    return false;
  }
  Reader reader(mode);
  // Starts from construction values rather than from what out held, so a key dropped from a later
  // remote text goes back to its default.
  Block block{};
  reader.Record(j, block);
  if (reader.failed()) {
    error = reader.error();
    return false;
  }
  out = std::move(block);
  return true;
}

// The template's body is visible in this file alone, so a block type parsed elsewhere needs an
// instance here; without one the call compiles but fails to link. Records nested in a block, such
// as LevelConfig, need none of their own.
#define REMOTE_PARSE_INSTANCE(Type) \
  template bool ParseRemoteBlock<Type>(std::string_view, Type&, RemoteParseMode, std::string&);
REMOTE_PARSE_INSTANCE(LevelConfigRemoteData)
REMOTE_PARSE_INSTANCE(SettingsOptions)
REMOTE_PARSE_INSTANCE(InterstitialOptions)
REMOTE_PARSE_INSTANCE(RateUsConfig)
REMOTE_PARSE_INSTANCE(BambooUpgradeOfferConfig)
REMOTE_PARSE_INSTANCE(StickmanEvolveConfig)
REMOTE_PARSE_INSTANCE(StickmanUpgradeOfferConfig)
REMOTE_PARSE_INSTANCE(CollectableSwordCountUpgradeOfferConfig)
REMOTE_PARSE_INSTANCE(GateCapacityUpgradeOfferConfig)
REMOTE_PARSE_INSTANCE(DoubleSwordOfferConfig)
REMOTE_PARSE_INSTANCE(DamageAuraOfferConfig)
REMOTE_PARSE_INSTANCE(LengthAuraOfferConfig)
REMOTE_PARSE_INSTANCE(RotateSpeedAuraOfferConfig)
REMOTE_PARSE_INSTANCE(OrbitalOrbOfferConfig)
REMOTE_PARSE_INSTANCE(BlockUpgradeOfferConfig)
REMOTE_PARSE_INSTANCE(MergePanelConfig)
REMOTE_PARSE_INSTANCE(IAPConfig)
REMOTE_PARSE_INSTANCE(BundleOneOfferConfig)
REMOTE_PARSE_INSTANCE(BundleTwoOfferConfig)
REMOTE_PARSE_INSTANCE(BundleThreeOfferConfig)
REMOTE_PARSE_INSTANCE(BundleFourOfferConfig)
REMOTE_PARSE_INSTANCE(BundleFiveOfferConfig)
REMOTE_PARSE_INSTANCE(LevelEndDifficultyConfig)
REMOTE_PARSE_INSTANCE(QualityConfig)
REMOTE_PARSE_INSTANCE(IncrementalUpgradeConfig)
REMOTE_PARSE_INSTANCE(BreakableBlockConfig)
REMOTE_PARSE_INSTANCE(SkipItConfigArenaUpdate)
REMOTE_PARSE_INSTANCE(ArenaHeroUpgradeConfig)
REMOTE_PARSE_INSTANCE(BossConfig)
REMOTE_PARSE_INSTANCE(EnemyRemoteConfig)
REMOTE_PARSE_INSTANCE(SkillCollectItemConfig)
REMOTE_PARSE_INSTANCE(ArenaCharacterReviveConfig)
REMOTE_PARSE_INSTANCE(ArenaMapConfig)
REMOTE_PARSE_INSTANCE(CollectableSwordConfig)
REMOTE_PARSE_INSTANCE(CurrencyConfig)
REMOTE_PARSE_INSTANCE(ArenaGeneralConfig)
REMOTE_PARSE_INSTANCE(ArenaBoostOfferConfig)
REMOTE_PARSE_INSTANCE(RunnerMultiplierPanelConfig)
REMOTE_PARSE_INSTANCE(DebugConfig)
REMOTE_PARSE_INSTANCE(MergeSystemBuyProgressConfig)
