#pragma once
// Data assets: plain records read from JSON files and shared read-only.
//
// An asset file <directory>/<name>.json holds one record (an object) or a list of
// records (an array). Keys are the record's field names; an absent key keeps the
// field's construction value, an unknown key is an error, and so is a value of the
// wrong type, an enumeration name that does not exist or an empty list that a
// lookup needs. Enumerations are written by name, colours as [r, g, b(, a)] or
// "#RRGGBB(AA)", 3-vectors as [x, y, z].
//
// Each file is parsed on its first load and kept for the library's lifetime, so the
// references handed out stay valid. Errors are AssetError, naming the file and the
// field ("levelEndSwordConfigs[2].levelEndSwordSkillConfig.skillDamage").
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class AssetError : public std::runtime_error {
 public:
  AssetError(std::string file, std::string field, const std::string& problem);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

// Parses one record or a list of records; file is the name errors quote.
template <class T>
T ParseAsset(std::string_view text, std::string_view file);
template <class T>
std::vector<T> ParseAssetList(std::string_view text, std::string_view file);

class AssetLibrary {
 public:
  explicit AssetLibrary(std::string directory) : directory_(std::move(directory)) {}
  // The assets shipped with the game (assets/data).
  static AssetLibrary& Shipped();

  const std::string& directory() const { return directory_; }
  std::string PathOf(std::string_view name) const { return directory_ + "/" + std::string(name) + ".json"; }

  template <class T>
  const T& Load(std::string_view name) {
    return *static_cast<const T*>(Cached(typeid(T), name, [](std::string_view text, std::string_view file) {
      return std::shared_ptr<const void>(std::make_shared<const T>(ParseAsset<T>(text, file)));
    }));
  }
  template <class T>
  const std::vector<T>& LoadList(std::string_view name) {
    using List = std::vector<T>;
    return *static_cast<const List*>(
        Cached(typeid(List), name, [](std::string_view text, std::string_view file) {
          return std::shared_ptr<const void>(std::make_shared<const List>(ParseAssetList<T>(text, file)));
        }));
  }
  // The record of a list whose `name` field is assetName, or nullptr.
  template <class T>
  const T* Find(std::string_view listName, std::string_view assetName) {
    for (const T& a : LoadList<T>(listName))
      if (a.name == assetName) return &a;
    return nullptr;
  }

  // Loads every asset the game ships, so a malformed one fails at start-up.
  void LoadAll();

 private:
  using Parser = std::shared_ptr<const void> (*)(std::string_view text, std::string_view file);
  const void* Cached(std::type_index type, std::string_view name, Parser parse);

  std::string directory_;
  std::mutex mutex_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

// The shipped assets by their file names.
namespace GameAssets {
inline constexpr std::string_view TarnwickConfig = "TarnwickConfig";
inline constexpr std::string_view GameLevels = "GameLevels";
inline constexpr std::string_view Environments = "EnvironmentOptions";
inline constexpr std::string_view Clothes = "ClothesConfigs";
inline constexpr std::string_view ClothesLooks = "ClothesLooks";
inline constexpr std::string_view LengthUpgrade = "LengthUpgradeSO";
inline constexpr std::string_view EvolveUpgrade = "EvolveUpgradeSO";
inline constexpr std::string_view RotateSpeedUpgrade = "RotateSpeedUpgradeSO";
inline constexpr std::string_view IncomeUpgrade = "IncomeUpgradeSO";
inline constexpr std::string_view Swordman = "SwordmanData";
inline constexpr std::string_view MainSwords = "MainSwordData";
inline constexpr std::string_view CollectableSwords = "CollectableSwordContainerData";
inline constexpr std::string_view LevelEndSwords = "LevelEndSwordAreaData";
inline constexpr std::string_view Auras = "AuraConfigs";
inline constexpr std::string_view OrbitalOrb = "OrbitalOrbConfig";
inline constexpr std::string_view DamageTexts = "DamageTextConfig";
inline constexpr std::string_view Bamboo = "BambooConfig";
inline constexpr std::string_view Gates = "IncrementalGateConfig";
inline constexpr std::string_view TowerFloors = "TowerFloorData";
inline constexpr std::string_view ChestMaterials = "MaterialContainerSO";
inline constexpr std::string_view OfferSprites = "OfferSpriteConfigs";
inline constexpr std::string_view Sounds = "AudioClipList";
inline constexpr std::string_view Particles = "ParticlesConfig";
inline constexpr std::string_view Haptics = "HapticSettings";
inline constexpr std::string_view Battlefields = "BattlefieldConfigs";
inline constexpr std::string_view Currencies = "Currencies";
}  // namespace GameAssets
