// Arbitrary bytes into the parsing of one remote block: the first byte picks the block (blocks
// in the order of their default files' names, so .ci/run seeds the corpus from assets/remote),
// the rest is the JSON text. Each block is read both as a remote value and as a shipped default,
// then its lookups run on whatever was parsed. Must never crash, hang or trip a sanitizer.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/foundation/RemoteConfigData.h"

namespace {

std::vector<RemoteConfigSlot*> SlotsByFileName(RemoteConfigBlockSet& blocks) {
  std::vector<RemoteConfigSlot*> slots = blocks.Slots();
  std::sort(slots.begin(), slots.end(), [](const RemoteConfigSlot* a, const RemoteConfigSlot* b) {
    return a->key + ".json" < b->key + ".json";
  });
  return slots;
}

volatile float sink;

void RunLookups(RemoteConfigBlockSet& blocks) {
  const int probes[] = {INT_MIN, -1, 0, 1, 2, 5, 100, INT_MAX};
  const LevelEndDifficultyConfig& levelEnd = blocks.levelEndDifficultyConfig.value;
  for (int i : probes) {
    sink = levelEnd.GetGlobalHexMultiplierWithIndex(i) + levelEnd.GetLocalHexMultiplierWithIndex(i) +
           levelEnd.GetGlobalMoneyMultiplierWithIndex(i) + levelEnd.GetLocalMoneyMultiplierWithIndex(i) +
           levelEnd.GetGlobalDiamondMultiplierWithIndex(i) + levelEnd.GetLocalDiamondMultiplierWithIndex(i);
    sink = blocks.levelConfig.value.CheckIsLevelEnabled(i);
  }
  for (const LevelConfig& level : blocks.levelConfig.value.levelConfigs)
    sink = blocks.levelConfig.value.CheckIsLevelEnabled(level.levelNumber - 1);
  for (int t = -1; t <= 30; ++t) {
    sink = blocks.breakableBlockConfig.value.GetDataByParticleType(t) != nullptr;
    auto type = static_cast<IncrementalUpgradeType>(t);
    sink = blocks.incrementalUpgradeConfig.value.IsIncrementalUpgradeConfigEnabled(type) +
           blocks.arenaHeroUpgradeConfig.value.IsIncrementalUpgradeConfigEnabled(type);
  }
  const IAPConfig& iap = blocks.IAPConfig.value;
  for (const BundleItemConfig& row : iap.bundleItemConfigs)
    sink =
        iap.GetBundlePriceWithProductId(row.bundleItemName) + iap.IsBundleEnabledOnShop(row.bundleItemName);
  for (const SkipItItemConfig& row : iap.skipItItemConfigs)
    sink = iap.GetSkipItAmountWithProductId(row.skipItItemName) +
           iap.GetSkipItPriceWithProductId(row.skipItItemName);
  for (const CoinItemConfig& row : iap.coinItemConfigs)
    sink = iap.GetCoinAmountWithProductId(row.coinItemName) + iap.GetCoinPriceWithProductId(row.coinItemName);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  RemoteConfigBlockSet blocks;
  std::vector<RemoteConfigSlot*> slots = SlotsByFileName(blocks);
  RemoteConfigSlot* slot = slots[data[0] % slots.size()];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  for (RemoteParseMode mode : {RemoteParseMode::Remote, RemoteParseMode::Shipped}) {
    if (!slot->SetValueFromJson(text, mode, error) && error.empty())
      __builtin_trap();  // a failure names its cause
    error.clear();
  }
  RunLookups(blocks);
  return 0;
}
