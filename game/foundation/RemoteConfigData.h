#pragma once
// The store of the 40 remote-configuration blocks. Each slot starts from its built-in default
// (assets/remote/<key>.json) and is replaced as a whole by the publisher's value under its key:
// 14 slots on creation, the other 26 when the level manager asks (once per launch, first level
// load in the asset level mode). A missing key keeps the block and logs the game's warning; a
// value that is not JSON or does not fit the block keeps the block and logs which key failed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/RemoteConfigBlocks.h"
#include "game/foundation/RemoteConfigParse.h"
#include "game/foundation/Singleton.h"

// One slot of the store, without its block type.
class RemoteConfigSlot {
 public:
  std::string key;

  virtual ~RemoteConfigSlot() = default;
  // Fetches the block from the publisher's service (see the file comment).
  void GetRemoteValue();
  // Replaces the block by the one parsed from `json`; false, block kept, when it does not parse.
  virtual bool SetValueFromJson(std::string_view json, RemoteParseMode mode, std::string& error) = 0;

 protected:
  explicit RemoteConfigSlot(std::string slotKey) : key(std::move(slotKey)) {}
  RemoteConfigSlot(const RemoteConfigSlot&) = default;
  RemoteConfigSlot& operator=(const RemoteConfigSlot&) = default;
};

template <class T>
class RemoteConfigJSONWrapper : public RemoteConfigSlot {
 public:
  T value{};

  explicit RemoteConfigJSONWrapper(std::string slotKey) : RemoteConfigSlot(std::move(slotKey)) {}
  bool SetValueFromJson(std::string_view json, RemoteParseMode mode, std::string& error) override {
    return ParseRemoteBlock(json, value, mode, error);
  }
};

// The 40 slots, in the store's field order. Plain data: the store component adds the fetches.
class RemoteConfigBlockSet {
 public:
  RemoteConfigJSONWrapper<LevelConfigRemoteData> levelConfig{"levelConfig"};
  RemoteConfigJSONWrapper<SettingsOptions> settingsOptions{"settingsOptions"};
  RemoteConfigJSONWrapper<InterstitialOptions> interstitialOptions{"interstitialOptions"};
  RemoteConfigJSONWrapper<RateUsConfig> popupOptions{"popupOptions"};
  RemoteConfigJSONWrapper<BambooUpgradeOfferConfig> bambooOfferOptions{"bambooOfferOptions"};
  RemoteConfigJSONWrapper<StickmanEvolveConfig> stickmanEvolveConfig{"stickmanEvolveConfig"};
  RemoteConfigJSONWrapper<StickmanUpgradeOfferConfig> stickmanUpgradeOfferConfig{
      "stickmanUpgradeOfferConfig"};
  RemoteConfigJSONWrapper<CollectableSwordCountUpgradeOfferConfig> collectableSwordCountUpgradeOffer{
      "collectableSwordCountUpgradeOffer"};
  RemoteConfigJSONWrapper<GateCapacityUpgradeOfferConfig> gateCapacityUpgradeOffer{
      "gateCapacityUpgradeOffer"};
  RemoteConfigJSONWrapper<DoubleSwordOfferConfig> doubleSwordOfferConfig{"doubleSwordOfferConfig"};
  RemoteConfigJSONWrapper<DamageAuraOfferConfig> damageAuraOfferConfig{"damageAuraOfferConfig"};
  RemoteConfigJSONWrapper<LengthAuraOfferConfig> lengthAuraOfferConfig{"lengthAuraOfferConfig"};
  RemoteConfigJSONWrapper<RotateSpeedAuraOfferConfig> rotateSpeedAuraOfferConfig{
      "rotateSpeedAuraOfferConfig"};
  RemoteConfigJSONWrapper<OrbitalOrbOfferConfig> orbitalOrbOfferConfig{"orbitalOrbOfferConfig"};
  RemoteConfigJSONWrapper<BlockUpgradeOfferConfig> blockUpgradeOfferConfig{"blockUpgradeOfferConfig"};
  RemoteConfigJSONWrapper<MergePanelConfig> mergePanelConfig{"mergePanelConfig"};
  // The slot is named like its block type; the type is reached as ::IAPConfig in here.
  RemoteConfigJSONWrapper<::IAPConfig> IAPConfig{"IAPConfig"};
  RemoteConfigJSONWrapper<BundleOneOfferConfig> bundleOneOfferConfig{"bundleOneOfferConfig"};
  RemoteConfigJSONWrapper<BundleTwoOfferConfig> bundleTwoOfferConfig{"bundleTwoOfferConfig"};
  RemoteConfigJSONWrapper<BundleThreeOfferConfig> bundleThreeOfferConfig{"bundleThreeOfferConfig"};
  RemoteConfigJSONWrapper<BundleFourOfferConfig> bundleFourOfferConfig{"bundleFourOfferConfig"};
  RemoteConfigJSONWrapper<BundleFiveOfferConfig> bundleFiveOfferConfig{"bundleFiveOfferConfig"};
  RemoteConfigJSONWrapper<LevelEndDifficultyConfig> levelEndDifficultyConfig{"levelEndDifficultyConfig"};
  RemoteConfigJSONWrapper<QualityConfig> qualityConfig{"qualityConfig"};
  RemoteConfigJSONWrapper<IncrementalUpgradeConfig> incrementalUpgradeConfig{"incrementalUpgradeConfig"};
  RemoteConfigJSONWrapper<BreakableBlockConfig> breakableBlockConfig{"breakableBlockConfig"};
  RemoteConfigJSONWrapper<SkipItConfigArenaUpdate> skipItConfigArenaUpdate{"skipItConfigArenaUpdate"};
  RemoteConfigJSONWrapper<ArenaHeroUpgradeConfig> arenaHeroUpgradeConfig{"arenaHeroUpgradeConfig"};
  RemoteConfigJSONWrapper<BossConfig> bossConfig{"bossConfig"};
  RemoteConfigJSONWrapper<EnemyRemoteConfig> enemyRemoteConfig{"enemyRemoteConfig"};
  RemoteConfigJSONWrapper<SkillCollectItemConfig> skillCollectItemConfig{"skillCollectItemConfig"};
  RemoteConfigJSONWrapper<ArenaCharacterReviveConfig> arenaCharacterReviveConfig{
      "arenaCharacterReviveConfig"};
  RemoteConfigJSONWrapper<ArenaMapConfig> arenaMapConfig{"arenaMapConfig"};
  RemoteConfigJSONWrapper<CollectableSwordConfig> collectableSwordConfig{"collectableSwordConfig"};
  RemoteConfigJSONWrapper<CurrencyConfig> currencyConfig{"currencyConfig"};
  RemoteConfigJSONWrapper<ArenaGeneralConfig> arenaGeneralConfig{"arenaGeneralConfig"};
  RemoteConfigJSONWrapper<ArenaBoostOfferConfig> arenaBoostOfferConfig{"arenaBoostOfferConfig"};
  RemoteConfigJSONWrapper<RunnerMultiplierPanelConfig> runnerMultiplierPanelConfig{
      "runnerMultiplierPanelConfig"};
  RemoteConfigJSONWrapper<DebugConfig> debugConfig{"debugConfig"};
  RemoteConfigJSONWrapper<MergeSystemBuyProgressConfig> mergeSystemBuyProgressConfig{
      "mergeSystemBuyProgressConfig"};

  // Every slot, in field order.
  std::vector<RemoteConfigSlot*> Slots();
  // The slots of each fetch batch, in fetch order.
  std::vector<RemoteConfigSlot*> FirstBatch();
  std::vector<RemoteConfigSlot*> SecondBatch();

  // Reads every slot's default block from DIR/<key>.json (strictly: see RemoteConfigParse.h).
  // False when a file is missing or malformed, with every such file and its field in `error`.
  bool LoadDefaults(const std::string& dir, std::string& error);
};

class RemoteConfigData : public PersistentSingleton<RemoteConfigData>, public RemoteConfigBlockSet {
 public:
  // Cleared on creation; each fetch runs only while it is clear.
  bool useLocalConfig = false;

  // Loads the built-in defaults (an error is logged and construction values stay if they fail).
  RemoteConfigData();

  void GetRemoteConfigValuesBeforeLevelGenerated();
  void GetRemoteConfigValuesAfterLevelGenerated();

  // Folder of the built-in default blocks: the assets' remote/ unless a test points elsewhere.
  static void SetDefaultsDir(std::string dir);
  static std::string DefaultsDir();
  // Start-up check of the shipped defaults; false with the file and field named in `error`.
  static bool CheckDefaults(std::string& error);

 protected:
  void Awake() override;
};

class RemoteConfigUtils {
 public:
  // The block under `key` parsed into a new T. keyExists tells a missing key from a value that
  // did not parse; the latter is logged with the key.
  template <class T>
  static std::optional<T> GetRemoteJSONValue(const std::string& key, bool& keyExists);
  template <class T>
  static std::optional<T> GetRemoteJSONValue(const std::string& key) {
    bool keyExists = false;
    return GetRemoteJSONValue<T>(key, keyExists);
  }

  static float GetRemoteFloatValue(const std::string& key, float defaultValue);
  static int GetRemoteIntValue(const std::string& key, int defaultValue);
  static bool GetRemoteBoolValue(const std::string& key, bool defaultValue);

  // The service's text under `key`, or nothing.
  static std::optional<std::string> GetRemoteString(const std::string& key);
  static void LogUnfitValue(const std::string& key, const std::string& error);
};

template <class T>
std::optional<T> RemoteConfigUtils::GetRemoteJSONValue(const std::string& key, bool& keyExists) {
  std::optional<std::string> text = GetRemoteString(key);
  keyExists = text.has_value();
  if (!text) return std::nullopt;
  T block{};
  std::string error;
  if (!ParseRemoteBlock(*text, block, RemoteParseMode::Remote, error)) {
    LogUnfitValue(key, error);
    return std::nullopt;
  }
  return block;
}
