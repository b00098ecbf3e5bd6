#include "game/skills/OrbitSkills.h"

namespace SkillSystem {

void RegisterOrbitSkillTemplates() {}

}  // namespace SkillSystem
