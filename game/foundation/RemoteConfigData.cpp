/*
 * Fills the configuration blocks in two layers: shipped JSON files first, then the publisher's
 * values on top. The constructor loads the defaults for all slots, Awake fetches the first batch,
 * and the second batch waits for a call from outside. Both batches go slot by slot through
 * GetRemoteValue, which hands the service's text to the slot's own parser. A missing or unfit
 * value leaves the slot as it was, so the defaults have to be loaded before a fetch; loading them
 * afterwards would overwrite fetched blocks.
 */
#include "game/foundation/RemoteConfigData.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/services/PublisherRemoteConfig.h"
#include "game/foundation/LogHelper.h"

namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation. Empty means that no override is set.
std::string& DefaultsDirOverride() {
  static std::string dir;
  return dir;
}

engine::services::PublisherRemoteConfig& Service() {
  return engine::services::PublisherRemoteConfig::Default();
}

}  // namespace

// ---- slot ----

void RemoteConfigSlot::GetRemoteValue() {
  // A missing key ends here with a plain log, while text that does not parse gets a warning
  // carrying the parser's reason. The virtual SetValueFromJson lets this run without knowing the
  // block type.
  std::optional<std::string> text = RemoteConfigUtils::GetRemoteString(key);
  if (!text) {
    LogHelper::Log("The key '" + key + "' does not exist!", engine::Color::Yellow());
    return;
  }
  std::string error;
  if (!SetValueFromJson(*text, RemoteParseMode::Remote, error)) RemoteConfigUtils::LogUnfitValue(key, error);
}

// ---- block set ----

std::vector<RemoteConfigSlot*> RemoteConfigBlockSet::Slots() {
  // The pointers lead to members of this object and are valid no longer than it lives. A new slot
  // has to be added here, or its default file is neither read nor checked, and to one of the two
  // batches, or it is not fetched. The batches share no slot: 14 + 26 = 40.
  return {&levelConfig,
          &settingsOptions,
          &interstitialOptions,
          &popupOptions,
          &bambooOfferOptions,
          &stickmanEvolveConfig,
          &stickmanUpgradeOfferConfig,
          &collectableSwordCountUpgradeOffer,
          &gateCapacityUpgradeOffer,
          &doubleSwordOfferConfig,
          &damageAuraOfferConfig,
          &lengthAuraOfferConfig,
          &rotateSpeedAuraOfferConfig,
          &orbitalOrbOfferConfig,
          &blockUpgradeOfferConfig,
          &mergePanelConfig,
          &IAPConfig,
          &bundleOneOfferConfig,
          &bundleTwoOfferConfig,
          &bundleThreeOfferConfig,
          &bundleFourOfferConfig,
          &bundleFiveOfferConfig,
          &levelEndDifficultyConfig,
          &qualityConfig,
          &incrementalUpgradeConfig,
          &breakableBlockConfig,
          &skipItConfigArenaUpdate,
          &arenaHeroUpgradeConfig,
          &bossConfig,
          &enemyRemoteConfig,
          &skillCollectItemConfig,
          &arenaCharacterReviveConfig,
          &arenaMapConfig,
          &collectableSwordConfig,
          &currencyConfig,
          &arenaGeneralConfig,
          &arenaBoostOfferConfig,
          &runnerMultiplierPanelConfig,
          &debugConfig,
          &mergeSystemBuyProgressConfig};
}

std::vector<RemoteConfigSlot*> RemoteConfigBlockSet::FirstBatch() {
  return {&levelConfig,
          &settingsOptions,
          &interstitialOptions,
          &qualityConfig,
          &doubleSwordOfferConfig,
          &damageAuraOfferConfig,
          &lengthAuraOfferConfig,
          &rotateSpeedAuraOfferConfig,
          &orbitalOrbOfferConfig,
          &incrementalUpgradeConfig,
          &currencyConfig,
          &debugConfig,
          &mergePanelConfig,
          &collectableSwordConfig};
}

std::vector<RemoteConfigSlot*> RemoteConfigBlockSet::SecondBatch() {
  return {&levelEndDifficultyConfig,
          &stickmanEvolveConfig,
          &popupOptions,
          &bambooOfferOptions,
          &stickmanUpgradeOfferConfig,
          &collectableSwordCountUpgradeOffer,
          &gateCapacityUpgradeOffer,
          &blockUpgradeOfferConfig,
          &bundleOneOfferConfig,
          &bundleTwoOfferConfig,
          &bundleThreeOfferConfig,
          &bundleFourOfferConfig,
          &bundleFiveOfferConfig,
          &IAPConfig,
          &breakableBlockConfig,
          &skipItConfigArenaUpdate,
          &arenaHeroUpgradeConfig,
          &bossConfig,
          &skillCollectItemConfig,
          &arenaCharacterReviveConfig,
          &arenaMapConfig,
          &enemyRemoteConfig,
          &arenaGeneralConfig,
          &arenaBoostOfferConfig,
          &runnerMultiplierPanelConfig,
          &mergeSystemBuyProgressConfig};
}

bool RemoteConfigBlockSet::LoadDefaults(const std::string& dir, std::string& error) {
  // Every file is tried so one run reports every broken one; a broken slot keeps its construction value.
  error.clear();
  for (RemoteConfigSlot* slot : Slots()) {
    // The slot key doubles as the file name: bossConfig is read from bossConfig.json in dir.
    std::string file = (std::filesystem::path(dir) / (slot->key + ".json")).string();
    std::string problem;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      problem = " is missing";
    } else {
      std::stringstream text;
      text << in.rdbuf();
      std::string why;
      // Success skips the reporting below; on failure the parser's reason goes into the message.
      if (slot->SetValueFromJson(text.str(), RemoteParseMode::Shipped, why)) continue;
      problem = ": " + why;
    }
    // The separator goes between entries only, so two failures read "first; second".
    if (!error.empty()) error += "; ";
    error += "default remote block " + file + problem;
  }
  // The result rests on the text alone, so a new failure path must add to error or it would count
  // as success.
  return error.empty();
}

// ---- store ----

RemoteConfigData::RemoteConfigData() {
  // The folder is read at this moment, so SetDefaultsDir has to run before the store is created.
  // Failure is logged, not thrown.
  std::string error;
  if (!LoadDefaults(DefaultsDir(), error)) LogHelper::Error(error, engine::Color::Red());
}

void RemoteConfigData::Awake() {
  // Overwrites a value given before Awake; setting the flag afterwards still holds back the second
  // batch.
  useLocalConfig = false;
  // Detached before being marked to survive scene loads, so it no longer hangs on a parent that a
  // load could destroy.
  gameObject().SetParent(nullptr);
  world().DontDestroyOnLoad(&gameObject());
  if (!useLocalConfig) GetRemoteConfigValuesBeforeLevelGenerated();
}

void RemoteConfigData::GetRemoteConfigValuesBeforeLevelGenerated() {
  if (useLocalConfig) return;
  for (RemoteConfigSlot* slot : FirstBatch()) slot->GetRemoteValue();
}

void RemoteConfigData::GetRemoteConfigValuesAfterLevelGenerated() {
  // Nothing here remembers an earlier run: a repeated call fetches all 26 slots again, so the
  // caller decides how often it happens.
  if (useLocalConfig) return;
  for (RemoteConfigSlot* slot : SecondBatch()) slot->GetRemoteValue();
}

// Passing an empty string goes back to the assets folder.
void RemoteConfigData::SetDefaultsDir(std::string dir) { DefaultsDirOverride() = std::move(dir); }

std::string RemoteConfigData::DefaultsDir() {
  if (!DefaultsDirOverride().empty()) return DefaultsDirOverride();
  return std::string(TARNWICK_ASSETS_DIR) + "/remote";
}

bool RemoteConfigData::CheckDefaults(std::string& error) {
  // Loads into a temporary set, so the check needs no store and leaves fetched values untouched.
  RemoteConfigBlockSet blocks;
  return blocks.LoadDefaults(DefaultsDir(), error);
}

// ---- utils ----

std::optional<std::string> RemoteConfigUtils::GetRemoteString(const std::string& key) {
  return Service().GetStringValue(key);
}

void RemoteConfigUtils::LogUnfitValue(const std::string& key, const std::string& error) {
  LogHelper::Warning(
      "The value of the key '" + key + "' does not fit its block, the current block is kept: " + error,
      engine::Color::Yellow());
}

float RemoteConfigUtils::GetRemoteFloatValue(const std::string& key, float defaultValue) {
  // The scalar getters pass the default on to the service; they touch no slot and log nothing
  // here.
  return Service().GetFloatValue(key, defaultValue);
}

int RemoteConfigUtils::GetRemoteIntValue(const std::string& key, int defaultValue) {
  return Service().GetIntValue(key, defaultValue);
}

bool RemoteConfigUtils::GetRemoteBoolValue(const std::string& key, bool defaultValue) {
  return Service().GetBoolValue(key, defaultValue);
}
