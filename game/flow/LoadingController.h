/*
 * Holds the references and tip texts with which Start sets up the loading screen and times the
 * switch to the next scene.
 */
#pragma once
// The loading screen: one tip, the version, and a bar that fills before the game scene loads.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Start tests each reference before use, so an unset one just skips its step.
class LoadingController : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> loadingBar;
  // Hidden by Start and shown again right before the scene load.
  engine::Handle<engine::SceneObject> mainMenu;
  engine::Handle<engine::SceneObject> loadingPanel;
  // Length of the bar's fill, and of the delay that replaces it when loadingBar is unset.
  float loadingDuration = 2.5f;
  engine::Handle<engine::ui::Text> loadingText;
  engine::Handle<engine::ui::Text> versionText;
  // An empty list leaves the text object as it was.
  std::vector<std::string> loadingTexts{"Sharpening the swords...",
                                        "Filling the chests with money...",
                                        "Polishing the armors...",
                                        "Crafting the spells...",
                                        "Starting a journey of discovery...",
                                        "Searching for hidden treasures...",
                                        "Forging legendary swords...",
                                        "Forging the Dragon's Breath..."};

  void Start() override;
};
