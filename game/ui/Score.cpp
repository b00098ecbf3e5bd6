/*
 * Start, IncreaseScore and DecreaseScore all end in UpdateScore, so the label and the returned
 * number come from the same score.
 */
#include "game/ui/Score.h"

#include <string>

void Score::Start() {
  score = 0;
  UpdateScore();
}

int Score::UpdateScore() {
  if (scoreText) scoreText->SetText("$" + std::to_string(score));
  return score;
}

int Score::IncreaseScore(int amount) {
  score += amount;
  return UpdateScore();
}

int Score::DecreaseScore(int amount) {
  score -= amount;
  return UpdateScore();
}
