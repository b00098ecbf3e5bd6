#include "game/arena/EnemyConfigSO.h"

#include <stdexcept>

WalkingAnim EnemyConfigSO::GetWalkingAnim(int) const { return {}; }
IdleAnim EnemyConfigSO::GetIdleAnim(int) const { return {}; }
IdleAnim EnemyConfigSO::GetRandomIdleAnim() const { return {}; }
EnemyConfigSO ParseEnemyConfig(std::string_view, std::string_view) { return {}; }
const EnemyConfigSO* FindEnemyConfig(std::string_view) { return nullptr; }
void LoadAllEnemyConfigs() {}
