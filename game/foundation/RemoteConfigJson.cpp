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

class Reader {
 public:
  explicit Reader(RemoteParseMode mode) : strict_(mode == RemoteParseMode::Shipped) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  template <class T>
  void Field(const char* name, T& out) {
    if (failed()) return;
    frame_->names.push_back(name);
    auto it = frame_->object->find(name);
    if (it == frame_->object->end()) {
      if (strict_) FailAt(name, "is missing");
      return;
    }
    path_.emplace_back(std::string(path_.empty() ? "" : ".") + name);
    Value(*it, out);
    path_.pop_back();
  }

  // An int field whose value, when present, must lie in min..max.
  void Field(const char* name, int& out, int min, int max) {
    if (failed()) return;
    bool present = frame_->object->contains(name);
    int value = out;
    Field(name, value);
    if (failed() || !present) return;
    if (value < min || value > max)
      return FailAt(
          name, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    out = value;
  }

  template <class T>
  void Record(const json& j, T& out);

  void Value(const json& j, int& out) {
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      if (v < INT_MIN || v > INT_MAX) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else if (j.is_number_float()) {
      double v = j.get<double>();
      if (!std::isfinite(v) || v != std::floor(v)) return Fail("expected a whole number, found " + Text(j));
      if (v < INT_MIN || v > INT_MAX) return Fail(Text(j) + " is out of the int range");
      out = static_cast<int>(v);
    } else {
      Fail(std::string("expected an integer, found ") + j.type_name());
    }
  }

  void Value(const json& j, float& out) {
    if (!j.is_number()) return Fail(std::string("expected a number, found ") + j.type_name());
    double v = j.get<double>();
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
    int v = 0;
    Value(j, v);
    if (!failed()) out = static_cast<E>(v);
  }

  template <class T>
  void Value(const json& j, std::vector<T>& out) {
    if (!j.is_array()) return Fail(std::string("expected a list, found ") + j.type_name());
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

  template <class T>
  requires std::is_class_v<T>
  void Value(const json& j, T& out) { Record(j, out); }

 private:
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

  void Fail(const std::string& what) {
    if (failed()) return;
    std::string where = Path();
    error_ = where.empty() ? what : where + ": " + what;
  }
  void FailAt(const std::string& name, const std::string& what) {
    path_.emplace_back(std::string(path_.empty() ? "" : ".") + name);
    Fail(what);
    path_.pop_back();
  }

  bool strict_;
  Frame* frame_ = nullptr;
  std::vector<std::string> path_;
  std::string error_;
};

// Declares how a record's fields are walked: REMOTE_FIELDS(Type, field1, field2, ...).
#define REMOTE_FIELD(f) r.Field(#f, v.f);
#define REMOTE_FIELDS(Type, ...) \
  void ReadFields(Reader& r, Type& v) { NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(REMOTE_FIELD, __VA_ARGS__)) }
// A record that adds nothing to its base.
#define REMOTE_SAME_AS(Type, Base) \
  void ReadFields(Reader& r, Type& v) { ReadFields(r, static_cast<Base&>(v)); }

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
  r.Field("levelNumber", v.levelNumber, 0, INT_MAX);
  r.Field("isEnabled", v.isEnabled);
}
void ReadFields(Reader& r, LevelConfigRemoteData& v) {
  r.Field("levelConfigs", v.levelConfigs);
  r.Field("levelToLoopFrom", v.levelToLoopFrom, 0, INT_MAX);
}
REMOTE_FIELDS(SettingsOptions, isSoundEnabledOnStart, isHapticEnabledOnStart)
REMOTE_FIELDS(InterstitialOptions, interPlacement, interWinWaitTime)
REMOTE_FIELDS(RateUsConfig, rateUsPopupLevel)
REMOTE_FIELDS(StickmanEvolveConfig, exp)
REMOTE_FIELDS(MergePanelConfig, mergeSwordItemPrice)

REMOTE_FIELDS(BundleItemConfig, bundleItemName, isEnabled, price)
REMOTE_FIELDS(SkipItItemConfig, skipItItemName, amount, price)
REMOTE_FIELDS(CharacterItemConfig, characterItemName, price)
REMOTE_FIELDS(MoneyItemConfig, moneyItemName, amount, price)
REMOTE_FIELDS(CoinItemConfig, coinItemName, amount, price)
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

REMOTE_FIELDS(LevelEndDifficultyConfig, levelEndHexGlobalMultipliers, levelEndHexLocalMultipliers,
              levelEndMoneyGlobalMultipliers, levelEndMoneyLocalMultipliers, levelEndDiamondGlobalMultipliers,
              levelEndDiamondLocalMultipliers)
REMOTE_FIELDS(QualityConfig, ramConfigValue, cpuFrequencyConfigValue)

REMOTE_FIELDS(IntUpgradeInfo, price, skipItPrice, addUpgradeAmount)
REMOTE_FIELDS(FloatUpgradeInfo, price, skipItPrice, addUpgradeAmount)
REMOTE_FIELDS(IncrementalUpgradeConfigBase, isEnabled, addPriceAmountAfterLoop, skipItPriceAmountAfterLoop,
              upgradeIntegerAmountAfterLoop, upgradeListInt, upgradeFloatAmountAfterLoop, upgradeListFloat)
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

REMOTE_FIELDS(BreakableBlockRemoteData, health, exp)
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
REMOTE_FIELDS(EnemyProperties, enemyLevel, health, damage)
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

REMOTE_FIELDS(CollectableSwordConfig, collectableSwordMinDamages)
REMOTE_FIELDS(CurrencyConfig, gemToCoinRate, spoilToCoinRate)
REMOTE_FIELDS(RunnerMultiplierPanelConfig, runnerMultiplierMinDollarAmount)
REMOTE_FIELDS(DebugConfig, debugConsoleEnabled, logsEnabled)
REMOTE_FIELDS(ProgressClass, stepAmount, stepCostList)
REMOTE_FIELDS(MergeSystemBuyProgressConfig, itemProgressList, itemInfiniteProgress, capacityProgressList,
              capacityInfiniteProgress, capacityBuyHardCap, swordBuyHardCap)

template <class T>
void Reader::Record(const json& j, T& out) {
  if (!j.is_object()) return Fail(std::string("expected an object, found ") + j.type_name());
  Frame frame{&j, {}};
  Frame* outer = frame_;
  frame_ = &frame;
  ReadFields(*this, out);
  frame_ = outer;
  if (!strict_ || failed()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* name : frame.names) known = known || it.key() == name;
    if (!known) return FailAt(it.key(), "is not a field of this record");
  }
}

}  // namespace

template <class Block>
bool ParseRemoteBlock(std::string_view text, Block& out, RemoteParseMode mode, std::string& error) {
  json j;
  try {
    j = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    error = std::string("not valid JSON (") + e.what() + ")";
    return false;
  }
  Reader reader(mode);
  Block block{};
  reader.Record(j, block);
  if (reader.failed()) {
    error = reader.error();
    return false;
  }
  out = std::move(block);
  return true;
}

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
