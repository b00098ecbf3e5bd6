/*
 * Gives the shape and construction values of the JSON blocks that the configuration store holds,
 * and declares lookups over them. The store wraps a top-level record in a slot and the parser
 * fills its fields, so renaming a field changes the JSON key it answers to. A key absent from a
 * fetched block leaves the value written here, not the one loaded earlier from the shipped file.
 * Lookups report a miss through a neutral result (nullptr, false, 0, 1.0 or "enabled") rather than
 * an error, so callers need to know which one applies.
 */
#pragma once
// The remote-configuration blocks: plain records whose field names are their JSON keys,
// letter for letter. A fetched block is built from construction (the values written here),
// then takes every field its JSON holds; see RemoteConfigParse.h.
#include <string>
#include <type_traits>
#include <vector>

#include "game/foundation/IncrementalUpgradeType.h"

// ---- offer cadences ----

struct OfferCadenceConfig {
  int firstOfferLevel = 0;
  int offerLevelCycle = 0;
  // Off unless the JSON turns it on: a fetched block that leaves this key out reads as disabled,
  // even where the shipped default had it enabled.
  bool isEnabled = false;
};
// Ten offers share these three keys. The empty derived types add no data; they give each block a
// type of its own, so a key needed by one offer can go into its type without touching the other
// nine.
struct BambooUpgradeOfferConfig : OfferCadenceConfig {};
struct StickmanUpgradeOfferConfig : OfferCadenceConfig {};
struct CollectableSwordCountUpgradeOfferConfig : OfferCadenceConfig {};
struct GateCapacityUpgradeOfferConfig : OfferCadenceConfig {};
struct DoubleSwordOfferConfig : OfferCadenceConfig {};
struct BlockUpgradeOfferConfig : OfferCadenceConfig {};
struct BundleOneOfferConfig : OfferCadenceConfig {};
struct BundleThreeOfferConfig : OfferCadenceConfig {};
struct BundleFourOfferConfig : OfferCadenceConfig {};
struct BundleFiveOfferConfig : OfferCadenceConfig {};

// Has no level fields, so it stays apart from the cadence base; deriving it would add
// firstOfferLevel and offerLevelCycle to its JSON keys.
struct BundleTwoOfferConfig {
  bool isEnabled = false;
};

// The second key is buttonLevelCycle here, not offerLevelCycle. Since keys match field names, this
// base and OfferCadenceConfig cannot be merged without changing the JSON.
struct PowerUpButtonCadenceConfig {
  int firstOfferLevel = 0;
  int buttonLevelCycle = 0;
  bool isEnabled = false;
};
struct DamageAuraOfferConfig : PowerUpButtonCadenceConfig {};
struct LengthAuraOfferConfig : PowerUpButtonCadenceConfig {};
struct RotateSpeedAuraOfferConfig : PowerUpButtonCadenceConfig {};
struct OrbitalOrbOfferConfig : PowerUpButtonCadenceConfig {};

// ---- level order, settings, ads, review ----

struct LevelConfig {
  // The lookup takes a 0-based index, so index 4 is answered by the entry with levelNumber 5. The
  // construction value 0 matches no index from 0 up.
  int levelNumber = 0;  // 1-based
  bool isEnabled = false;
};

// Duplicates are settled by order: with entries {5, off} and {5, on}, CheckIsLevelEnabled(4) gives
// false. An empty levelConfigs leaves all levels enabled.
struct LevelConfigRemoteData {
  std::vector<LevelConfig> levelConfigs;
  int levelToLoopFrom = 0;  // 1-based

  // The first entry for level index + 1 decides; a level with no entry is enabled.
  bool CheckIsLevelEnabled(int index) const;
};

struct SettingsOptions {
  bool isSoundEnabledOnStart = false;
  bool isHapticEnabledOnStart = false;
};

struct InterstitialOptions {
  std::string interPlacement;
  float interWinWaitTime = 0;
};

struct RateUsConfig {
  int rateUsPopupLevel = 0;  // the level counter at which the store review is asked
};

struct StickmanEvolveConfig {
  // The position in the list is the level, so inserting or removing an entry shifts the values of
  // the levels behind it.
  std::vector<float> exp;  // experience per outfit level
};

struct MergePanelConfig {
  float mergeSwordItemPrice = 0;
};

// ---- shop ----

struct BundleItemConfig {
  std::string bundleItemName;
  // On by default, in line with IsBundleEnabledOnShop, which also counts a product without a row
  // as enabled; taking a bundle off the shop needs an explicit false.
  bool isEnabled = true;
  float price = 0;
};
struct SkipItItemConfig {
  std::string skipItItemName;
  int amount = 0;
  float price = 0;
};
struct CharacterItemConfig {
  std::string characterItemName;
  float price = 0;
};
struct MoneyItemConfig {
  std::string moneyItemName;
  int amount = 0;
  float price = 0;
};
struct CoinItemConfig {
  std::string coinItemName;
  int amount = 0;
  float price = 0;
};

// Many construction values here are real settings rather than zeros, and they take effect for keys
// a fetched block omits. A fetch holding just skipItConsecutiveUseLimit 3 yields limit 3,
// runnerShopLandingLevel 10 and five empty item lists, whatever the shipped file had put there.
struct IAPConfig {
  bool isShopEnabled = true;
  int skipItConsecutiveUseLimit = 2;
  int runnerShopLandingLevel = 10;
  int arenaShopLandingThreshold = 6;
  bool bundlePremiumPackOfferIsEnabled = true;
  int bundlePremiumPackCoinAmount = 100000;
  int bundlePremiumPackSkipItAmount = 30;
  int bundlePremiumPackOfferThreshold = 30;
  bool bundleStarterPackOfferIsEnabled = true;
  int bundleStarterPackMoneyAmount = 5000;
  int bundleStarterPackSkipItAmount = 5;
  int bundleStarterPackOfferThreshold = 8;
  bool bundleBestSellerRunnerPackOfferIsEnabled = true;
  int bundleBestSellerRunnerPackSkipItAmount = 20;
  int bundleBestSellerRunnerPackMoneyAmount = 10000;
  int bundleBestSellerRunnerPackOfferThreshold = 5;
  bool bundleBestSellerIdlePackOfferIsEnabled = true;
  int bundleBestSellerIdlePackSkipItAmount = 20;
  int bundleBestSellerIdlePackCoinAmount = 10000;
  int bundleBestSellerIdlePackOfferThreshold = 5;
  bool bundleLimitedHeroPackOfferIsEnabled = true;
  int bundleLimitedHeroPackSkipItAmount = 10;
  int bundleLimitedHeroPackCoinAmount = 40000;
  int bundleLimitedHeroPackOfferThreshold = 12;
  bool bundleHeroPackOfferIsEnabled = true;
  int bundleHeroPackSkipItAmount = 6;
  int bundleHeroPackOfferThreshold = 10;
  bool bundleSwordPackOfferIsEnabled = true;
  int bundleSwordPackSkipItAmount = 10;
  int bundleSwordPackOfferThreshold = 15;
  bool bundleDoubleSwordOfferIsEnabled = true;
  int bundleDoubleSwordOfferThreshold = 5;
  bool bundleNoAdsOfferIsEnabled = true;
  bool bundleNoAdsWithTicketOfferIsEnabled = true;
  int bundleNoAdsWithTicketSkipItAmount = 10;
  int bundleNoAdsWithTicketOfferThreshold = 5;
  std::vector<BundleItemConfig> bundleItemConfigs;
  std::vector<SkipItItemConfig> skipItItemConfigs;
  std::vector<CharacterItemConfig> characterItemConfigs;
  std::vector<MoneyItemConfig> moneyItemConfigs;
  std::vector<CoinItemConfig> coinItemConfigs;

  // Product ids match exactly. The bundle price comes from the first matching row, every other
  // lookup from the last; with no match amounts and prices are 0 and a bundle counts as enabled.
  float GetBundlePriceWithProductId(const std::string& productId) const;
  // Goes by the last matching row while the price comes from the first, so a duplicated id mixes
  // two rows: with {A, on, 4.99} then {A, off, 2.99} the price is 4.99 and the bundle is off. Keep
  // ids unique within bundleItemConfigs.
  bool IsBundleEnabledOnShop(const std::string& productId) const;
  // A result of 0 does not tell an unknown product from a row that holds 0. Amount and price are
  // separate lookups, but both take the last matching row, so they agree on a duplicated id.
  int GetSkipItAmountWithProductId(const std::string& productId) const;
  float GetSkipItPriceWithProductId(const std::string& productId) const;
  float GetCharacterPriceWithProductId(const std::string& productId) const;
  int GetMoneyAmountWithProductId(const std::string& productId) const;
  float GetMoneyPriceWithProductId(const std::string& productId) const;
  int GetCoinAmountWithProductId(const std::string& productId) const;
  float GetCoinPriceWithProductId(const std::string& productId) const;
};

// ---- level end, quality ----

struct LevelEndDifficultyConfig {
  // With {1.0, 1.5, 2.0}, index 5 gives 2.0 from the global hex getter, while the same list behind
  // one of the other five getters gives 1.0. Those lists must therefore reach as far as the
  // multipliers are meant to apply.
  std::vector<float> levelEndHexGlobalMultipliers;
  std::vector<float> levelEndHexLocalMultipliers;
  std::vector<float> levelEndMoneyGlobalMultipliers;
  std::vector<float> levelEndMoneyLocalMultipliers;
  std::vector<float> levelEndDiamondGlobalMultipliers;
  std::vector<float> levelEndDiamondLocalMultipliers;

  // Entry i of the list; 1.0 for a negative index or an empty list. Past the end the global hex
  // getter keeps the last entry, the other five give 1.0.
  float GetGlobalHexMultiplierWithIndex(int index) const;
  float GetLocalHexMultiplierWithIndex(int index) const;
  float GetGlobalMoneyMultiplierWithIndex(int index) const;
  float GetLocalMoneyMultiplierWithIndex(int index) const;
  float GetGlobalDiamondMultiplierWithIndex(int index) const;
  float GetLocalDiamondMultiplierWithIndex(int index) const;
};

// A fetched block that sets just one of the two gets 2048 or 2200 for the other.
struct QualityConfig {
  int ramConfigValue = 2048;           // MB
  int cpuFrequencyConfigValue = 2200;  // MHz
};

// ---- upgrade tables ----

struct IntUpgradeInfo {
  int price = 0;
  int skipItPrice = 0;
  int addUpgradeAmount = 0;
};
struct FloatUpgradeInfo {
  int price = 0;
  int skipItPrice = 0;
  float addUpgradeAmount = 0;
};

// Holds an int table and a float table side by side, so one layout fits upgrades of either kind.
// With isEnabled left out of the JSON the asset's own values stay in force, however full the lists
// are.
struct IncrementalUpgradeConfigBase {
  bool isEnabled = false;  // while set, these values replace the upgrade asset's
  int addPriceAmountAfterLoop = 0;
  int skipItPriceAmountAfterLoop = 0;
  int upgradeIntegerAmountAfterLoop = 0;
  std::vector<IntUpgradeInfo> upgradeListInt;
  float upgradeFloatAmountAfterLoop = 0;
  std::vector<FloatUpgradeInfo> upgradeListFloat;
};
struct EvolutionIncrementalUpgradesConfig : IncrementalUpgradeConfigBase {};
struct RotateSpeedIncrementalUpgradesConfig : IncrementalUpgradeConfigBase {};
struct LengthIncrementalUpgradesConfig : IncrementalUpgradeConfigBase {};
struct IncomeIncrementalUpgradesConfig : IncrementalUpgradeConfigBase {};

// The enum used for the lookup also covers the hero stats held by ArenaHeroUpgradeConfig, so
// callers must test the returned pointer. When IsIncrementalUpgradeConfigEnabled gives true, the
// type belongs to this group and the pointer is not null.
struct IncrementalUpgradeConfig {
  EvolutionIncrementalUpgradesConfig evolutionIncrementalUpgradesConfig;
  RotateSpeedIncrementalUpgradesConfig rotateSpeedIncrementalUpgradesConfig;
  LengthIncrementalUpgradesConfig lengthIncrementalUpgradesConfig;
  IncomeIncrementalUpgradesConfig incomeIncrementalUpgradesConfig;

  // The runner upgrades (Evolution..Income); any other type gives nullptr / false.
  const IncrementalUpgradeConfigBase* GetIncrementalUpgradeConfigByType(IncrementalUpgradeType type) const;
  bool IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType type) const;
};

// Not interchangeable with IncrementalUpgradeConfigBase: the int table's key is upgradeListInteger
// rather than upgradeListInt, and there are no after-loop amounts.
struct ArenaUpgradeConfigBase {
  std::vector<FloatUpgradeInfo> upgradeListFloat;
  std::vector<IntUpgradeInfo> upgradeListInteger;
  bool isEnabled = false;
};
struct StaminaUpgradeConfig : ArenaUpgradeConfigBase {};
struct DamageUpgradeConfig : ArenaUpgradeConfigBase {};
struct CriticalDamageUpgradeConfig : ArenaUpgradeConfigBase {};
struct HPUpgradeConfig : ArenaUpgradeConfigBase {};
struct MovementUpgradeConfig : ArenaUpgradeConfigBase {};

// Same lookup contract as IncrementalUpgradeConfig, but a runner type passed here gives nullptr
// and false, so the caller has to pick the block that fits the type.
struct ArenaHeroUpgradeConfig {
  StaminaUpgradeConfig staminaUpgradeConfig;
  DamageUpgradeConfig damageUpgradeConfig;
  CriticalDamageUpgradeConfig criticalDamageUpgradeConfig;
  HPUpgradeConfig hpUpgradeConfig;
  MovementUpgradeConfig movementUpgradeConfig;

  // The hero stats (ArenaStamina..ArenaCriticalChance); any other type gives nullptr / false.
  const ArenaUpgradeConfigBase* GetIncrementalUpgradeConfigByType(IncrementalUpgradeType type) const;
  bool IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType type) const;
};

// ---- tower blocks ----

struct BreakableBlockRemoteData {
  int health = 0;
  float exp = 0;
};

// The member names are the JSON keys, capitals and spellings such as Saphire and Turqouise
// included, so they have to change together with the data.
struct BreakableBlockConfig {
  BreakableBlockRemoteData Wood;
  BreakableBlockRemoteData Rock;
  BreakableBlockRemoteData Iron;
  BreakableBlockRemoteData Gold;
  BreakableBlockRemoteData Diamond;
  BreakableBlockRemoteData Emerald;
  BreakableBlockRemoteData Ruby;
  BreakableBlockRemoteData Amethyst;
  BreakableBlockRemoteData Amber;
  BreakableBlockRemoteData Saphire;
  BreakableBlockRemoteData Obsidian;
  BreakableBlockRemoteData Pearl;
  BreakableBlockRemoteData Opal;
  BreakableBlockRemoteData Quartz;
  BreakableBlockRemoteData Turqouise;

  // The record named like a material particle type (Wood 6 .. Turqouise 24); nullptr for any other.
  const BreakableBlockRemoteData* GetDataByParticleType(int particleType) const;
  // Accepts a particle enum without this header having to include its definition. The range 6 to
  // 24 holds 19 numbers for 15 records, so some numbers inside it give nullptr too.
  template <class ParticleTypeEnum>
  requires std::is_enum_v<ParticleTypeEnum>
  const BreakableBlockRemoteData* GetDataByParticleType(ParticleTypeEnum particleType) const {
    // The cast selects the int overload, which the requires clause keeps apart from this template,
    // so the call does not recurse. It also serves scoped enums, which do not convert to int by
    // themselves.
    return GetDataByParticleType(static_cast<int>(particleType));
  }
};

// ---- arena ----

struct SkipItConfigArenaUpdate {
  int runnerMultiplierTicketCount = 0;
  int incrementalUpgradeTicketCount = 0;
  int runnerSwordUpgradeOfferTicketCount = 0;
  int runnerCharacterOfferTicketCount = 0;
  int runnerDoubleSwordOfferTicketCount = 0;
  int runnerBlockUpgradeOfferTicketCount = 0;
  int runnerShortSwordUpgradeOfferTicketCount = 0;
  int runnerGateUpgradeOfferTicketCount = 0;
  // The capital P in UPgrade is part of the JSON key; changing it here alone would stop the field
  // matching its data.
  int runnerBambooUPgradeOfferTicketCount = 0;
  int arenaReviveTicketCount = 0;
  int arenaLevelStartBoosterTicketCount = 0;
  int arenaSkillReshuffleTicketCount = 0;
  int arenaMultiplierTicketCount = 0;
};

struct BossOptions {
  int HP = 0;
  int damage = 0;
};

struct BossConfig {
  BossOptions barbarian;
  BossOptions viking;
  BossOptions skeleton;
};

struct EnemyProperties {
  // Text rather than a number, so levels compare as strings: "2" and "02" are different levels.
  std::string enemyLevel;
  int health = 0;
  int damage = 0;
};
struct EnemyOption {
  std::string enemyType;
  std::vector<EnemyProperties> enemyProperties;
};
struct EnemyRemoteConfig {
  std::vector<EnemyOption> enemyOptions;
};

struct SkillCollectItemConfig {
  bool isChestEnabled = false;
};

struct ArenaCharacterReviveConfig {
  float increaseStaminaPercentForStaminaRevive = 0;
  float increaseStaminaPercentForHealthRevive = 0;
};

struct MapOption {
  // Empty until the JSON names a style, so a reader has to cope with a name that matches none.
  std::string mapStyle;  // the name of a map style
};
struct ArenaMapConfig {
  MapOption mountainMapOption;
  MapOption forestMapOption;
  MapOption islandMapOption;
};

struct ArenaGeneralConfig {
  int dieCountdownForRevive = 0;
  int interstitialShowStartIndex = 0;
  int arenaEnterIntervalForInter = 0;
  int subsequentRunnerPlayCountForRunnerCycle = 0;
  int runnerCycleLimit = 0;
  float arenaCharacterBaseDamageMultiplier = 0;
  std::vector<float> arenaEndMultiplierList;
};

// Sent as its integer in JSON.
enum class ConsumableType { HP = 0, STA = 1, Speed = 2 };

// A record with consumableType 2 and value 1.5 is Speed 1.5. The enum's numbers are thus part of
// the data format and must not be reassigned; a record without the key counts as HP.
struct CollectableClass {
  ConsumableType consumableType = ConsumableType::HP;
  float value = 0;
};
struct OfferClass {
  std::vector<CollectableClass> collectableClasses;
};
// infiniteOffer is kept outside offerList, so the size of the list does not include it.
struct ArenaBoostOfferConfig {
  int offerStartCycleIndex = 0;
  std::vector<OfferClass> offerList;
  OfferClass infiniteOffer;
};

// ---- runner swords, currencies, panels ----

struct CollectableSwordConfig {
  // Level n sits at index n - 1: in {10, 25, 60} level 3 has 60. Level 0 and levels past the end
  // have no entry, so check the range before indexing.
  std::vector<int> collectableSwordMinDamages;  // minimum damage per collectable sword level, level 1 first
};

// Read as numbers, so a rate of 1.5 arrives whole.
struct CurrencyConfig {
  float gemToCoinRate = 0;
  float spoilToCoinRate = 0;
};

struct RunnerMultiplierPanelConfig {
  int runnerMultiplierMinDollarAmount = 0;
};

struct DebugConfig {
  bool debugConsoleEnabled = false;
  bool logsEnabled = false;
};

struct ProgressClass {
  int stepAmount = 0;
  std::vector<int> stepCostList;
};
// Items and capacity have parallel settings: a progress list plus one infinite progress kept
// outside it. Both hard caps start at 0, so a fetched block has to state them.
struct MergeSystemBuyProgressConfig {
  std::vector<ProgressClass> itemProgressList;
  ProgressClass itemInfiniteProgress;
  std::vector<ProgressClass> capacityProgressList;
  ProgressClass capacityInfiniteProgress;
  int capacityBuyHardCap = 0;
  int swordBuyHardCap = 0;
};
