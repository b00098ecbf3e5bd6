#pragma once
// A money-style score label: "$" followed by the score.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class Score : public engine::Component {
 public:
  int score = 0;
  engine::Handle<engine::ui::Text> scoreText;

  // Refreshes the label and returns the score.
  int UpdateScore();
  int IncreaseScore(int amount);
  int DecreaseScore(int amount);

  void Start() override;
};
