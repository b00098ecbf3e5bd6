// Arbitrary bytes as the text of every kind of data asset: the loader must either
// build the asset or throw AssetError, never crash, hang or throw anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/AssetLibrary.h"
#include "game/data/AuraAssets.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/ClothesConfig.h"
#include "game/data/CourseAssets.h"
#include "game/data/DamageTextConfig.h"
#include "game/data/FeedbackAssets.h"
#include "game/data/LevelAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/data/TarnwickConfig.h"

namespace {

// Each parse has its own try, so text refused as a single asset still reaches the list parser.
// AssetError is the one accepted outcome besides success; another exception type escapes and ends
// the run as a finding.
template <class T>
void Both(std::string_view text) {
  try {
    ParseAsset<T>(text, "fuzz.json");
  } catch (const AssetError&) {
  }
  try {
    ParseAssetList<T>(text, "fuzz.json");
  } catch (const AssetError&) {
  }
}

// Exercises the lookups on what was parsed, with levels from the input.
void Lookups(std::string_view text, int level) {
  // A refused parse throws before its lookups and skips only this block; the blocks after it still
  // get the same text and level.
  try {
    auto b = ParseAsset<BambooConfig>(text, "fuzz.json");
    (void)b.GetBambooPart(level);
    (void)b.GetBambooIncreaseAmount(level);
  } catch (const AssetError&) {
  }
  try {
    auto g = ParseAsset<IncrementalGateConfig>(text, "fuzz.json");
    (void)g.GetMaxValue(level);
    (void)g.GetAreaGateColor(level);
  } catch (const AssetError&) {
  }
  try {
    auto l = ParseAsset<LevelEndSwordAreaData>(text, "fuzz.json");
    (void)l.GetLevelEndSwordConfig(level);
  } catch (const AssetError&) {
  }
  try {
    // The cast checks nothing, so the lookup can be handed a value that no ChestColor enumerator
    // has.
    auto m = ParseAsset<MaterialContainerSO>(text, "fuzz.json");
    (void)m.GetMaterialWithEnum(static_cast<ChestColor>(level));
  } catch (const AssetError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Both<TarnwickConfig>(text);
  Both<GameLevelData>(text);
  Both<EnvironmentOptions>(text);
  Both<ClothesConfig>(text);
  Both<SwordmanData>(text);
  Both<MainSwordData>(text);
  Both<CollectableSwordContainerData>(text);
  Both<SwordSkillConfig>(text);
  Both<LevelEndSwordAreaData>(text);
  Both<AuraConfig>(text);
  Both<OrbitalOrbConfig>(text);
  Both<DamageTextConfig>(text);
  Both<BambooConfig>(text);
  Both<IncrementalGateConfig>(text);
  Both<TowerFloorData>(text);
  Both<MaterialContainerSO>(text);
  Both<OfferSpriteConfig>(text);
  Both<AudioClipList>(text);
  Both<ParticlesConfig>(text);
  Both<HapticSettings>(text);
  Both<BattlefieldConfigSO>(text);
  // The first byte serves both as text and as a signed level from -128 to 127: 0xFF gives -1,
  // while a text opening with '{' gives 123. Empty input has no data[0] to read, so it uses 0.
  int level = size > 0 ? static_cast<int>(static_cast<std::int8_t>(data[0])) : 0;
  Lookups(text, level);
  return 0;
}
