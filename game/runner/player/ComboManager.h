#pragma once
// The run's damage total and best, the floating damage numbers and the combo texts. Every
// course target reports its hits here: OnTakeDamage (a number at the hit; combo hits also
// count toward the combo texts) or onHit (total only). The combo count falls back to 0
// after comboResetTime seconds without a combo hit. Hits after the win do not count.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/data/DamageTextConfig.h"

namespace Managers {
class LevelManager;
}

class ComboManager : public engine::Component {
 public:
  engine::Event<int, engine::Vec3, engine::Color, bool, bool> OnTakeDamage;
  engine::Event<int> onHit;
  std::string textFeedback = "TextFeedback";      // template name
  const DamageTextConfig* textConfig = nullptr;
  std::string damageFeedback = "DamageFeedback";  // template name; empty: no numbers
  engine::RoutineId comboResetRoutine = 0;
  float waitForSeconds = 0;
  int hitCount = 0;
  int totalDamage = 0;
  int bestDamage = 0;
  engine::Handle<Managers::LevelManager> levelManager;

  void IncreaseHitCount(int damageValue, engine::Vec3 spawnPos, engine::Color feedbackTextColor, bool combo,
                        bool isDamageOverTime);
  void IncreaseTotalDamage(int damageValue);
  void SpawnDamageFeedback(float damageValue, engine::Vec3 spawnPos, engine::Color feedbackColor,
                           bool isDamageOverTime);
  void SpawnDamageText();
  void StartComboResetRoutine();
  void StopComboResetRoutine();
  void SetHighScoreText();
  void SaveBestDamage();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine ComboResetRoutine();
  engine::Event<>::Id afterLoaded_ = 0;
  engine::Event<int, engine::Vec3, engine::Color, bool, bool>::Id takeDamage_ = 0;
  engine::Event<int>::Id hit_ = 0;
};
