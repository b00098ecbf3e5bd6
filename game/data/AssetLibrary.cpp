/*
 * Turns an asset name into a parsed, shared record: Load and LoadList hand a type and a parser to
 * Cached, which returns the stored object or reads, parses and stores it. One mutex guards the map
 * throughout. LoadAll takes the same path for its list, so later requests with the same type and
 * name are answered from memory.
 */
#include "game/data/AssetLibrary.h"

#include <fstream>
#include <sstream>

#include "game/data/AuraAssets.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/ClothesConfig.h"
#include "game/data/ClothesLook.h"
#include "game/data/CourseAssets.h"
#include "game/data/CurrencySO.h"
#include "game/data/DamageTextConfig.h"
#include "game/data/FeedbackAssets.h"
#include "game/data/IncrementalUpgradeSO.h"
#include "game/data/LevelAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/data/TarnwickConfig.h"

AssetLibrary& AssetLibrary::Shipped() {
  static AssetLibrary library(TARNWICK_ASSETS_DIR "/data");
  return library;
}

const void* AssetLibrary::Cached(std::type_index type, std::string_view name, Parser parse) {
  // Held through reading and parsing, so two threads asking for one asset cannot parse it twice. A
  // parser must not load from this same library, because std::mutex is not recursive.
  std::lock_guard lock(mutex_);
  // The type belongs to the key because callers cast the void pointer back: one name read as a
  // record and as a list makes two entries.
  auto key = std::make_pair(type, std::string(name));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  std::string path = PathOf(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // A throw here or above leaves the map unchanged, so the next request reads the file again.
  auto asset = parse(text.str(), path);
  return cache_.emplace(std::move(key), std::move(asset)).first->second.get();
}

void AssetLibrary::LoadAll() {
  Load<TarnwickConfig>(GameAssets::TarnwickConfig);
  LoadList<GameLevelData>(GameAssets::GameLevels);
  LoadList<EnvironmentOptions>(GameAssets::Environments);
  LoadList<ClothesConfig>(GameAssets::Clothes);
  LoadList<ClothesLook>(GameAssets::ClothesLooks);
  for (std::string_view upgrade : {GameAssets::LengthUpgrade, GameAssets::EvolveUpgrade,
                                   GameAssets::RotateSpeedUpgrade, GameAssets::IncomeUpgrade})
    Load<IncrementalUpgradeSO>(upgrade);
  Load<SwordmanData>(GameAssets::Swordman);
  LoadList<MainSwordData>(GameAssets::MainSwords);
  Load<CollectableSwordContainerData>(GameAssets::CollectableSwords);
  Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords);
  LoadList<AuraConfig>(GameAssets::Auras);
  Load<OrbitalOrbConfig>(GameAssets::OrbitalOrb);
  Load<DamageTextConfig>(GameAssets::DamageTexts);
  Load<BambooConfig>(GameAssets::Bamboo);
  Load<IncrementalGateConfig>(GameAssets::Gates);
  LoadList<TowerFloorData>(GameAssets::TowerFloors);
  Load<MaterialContainerSO>(GameAssets::ChestMaterials);
  LoadList<OfferSpriteConfig>(GameAssets::OfferSprites);
  Load<AudioClipList>(GameAssets::Sounds);
  Load<ParticlesConfig>(GameAssets::Particles);
  Load<HapticSettings>(GameAssets::Haptics);
  LoadList<BattlefieldConfigSO>(GameAssets::Battlefields);
  LoadList<CurrencySystem::CurrencySO>(GameAssets::Currencies);
}
