#pragma once
// The skill system's data assets as JSON under assets/skills/: one file per skill, named after
// its data class (DaggerSkillSo.json ...), and SkillContainer, PlayerXpContainer and
// VfxContainer. Reading follows the data assets' rules (game/data/AssetLibrary.h): keys are
// the field names, an absent key keeps the field's default, an unknown key, a wrong type or
// an unknown enumeration name is an AssetError naming the file and the field. A skill file's
// class follows its skillType.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/skills/SkillSoBase.h"

namespace SkillSystem {

std::unique_ptr<SkillSoBase> ParseSkillSo(std::string_view text, std::string_view file);
SkillContainer ParseSkillContainer(std::string_view text, std::string_view file);
PlayerXpContainer ParsePlayerXpContainer(std::string_view text, std::string_view file);
VfxContainer ParseVfxContainer(std::string_view text, std::string_view file);

// The data class name of a skill type's asset ("ForceFieldSkillSo" for the force field).
std::string_view SkillSoClassName(SkillType type);

// Every skill asset and the three containers, read once from a directory and kept for the
// library's life, so the references handed out stay valid.
class SkillDataLibrary {
 public:
  explicit SkillDataLibrary(std::string directory);
  // The shipped assets (assets/skills), read on first use.
  static SkillDataLibrary& Shipped();

  // Null when the directory has no asset of that type.
  const SkillSoBase* Find(SkillType type) const;
  const SkillContainer& skillContainer() const { return skillContainer_; }
  const PlayerXpContainer& playerXpContainer() const { return playerXpContainer_; }
  const VfxContainer& vfxContainer() const { return vfxContainer_; }

 private:
  std::map<SkillType, std::unique_ptr<SkillSoBase>> skills_;
  SkillContainer skillContainer_;
  PlayerXpContainer playerXpContainer_;
  VfxContainer vfxContainer_;
};

}  // namespace SkillSystem
