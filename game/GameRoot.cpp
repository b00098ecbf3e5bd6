/*
 * Registers the three scenes and assembles the game scene from its installers. RegisterScenes only
 * stores builders, so BuildGameScene runs when scene 2 is loaded, not at registration. One context
 * is created there first, and its container is handed to the installers through a single GamePart,
 * so what one part binds is there for the parts after it.
 */
#include "game/GameRoot.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaInstaller.h"
#include "game/combat/CombatInstaller.h"
#include "game/composition/InterfaceStates.h"
#include "game/composition/RewardPictures.h"
#include "game/composition/StartScenes.h"
#include "game/composition/TestPanelInstaller.h"
#include "game/feedback/FeedbackInstaller.h"
#include "game/flow/FlowInstaller.h"
#include "game/flow/LevelManagerSceneMode.h"
#include "game/flow/UIManager.h"
#include "game/foundation/FoundationInstaller.h"
#include "game/hub/HubInstaller.h"
#include "game/merge/MergeInstaller.h"
#include "game/monetisation/MonetisationInstaller.h"
#include "game/onboarding/OnboardingInstaller.h"
#include "game/runner/LevelTemplates.h"
#include "game/runner/RunnerInstaller.h"
#include "game/skills/SkillsInstaller.h"
#include "game/ui/CurrencyTextPointers.h"
#include "game/ui/UiInstaller.h"

namespace game {

void BuildGameScene(engine::World& world) {
  // The context comes first, so every component created below is injected before its Awake.
  engine::di::SceneContext& context = FoundationInstaller::CreateContext(world);
  GamePart scene{world, context.container()};
  FoundationInstaller::Install(scene);
  FlowInstaller::Install(scene);
  UiInstaller::Install(scene);
  combat::CombatInstaller::Install(scene);
  RunnerInstaller::Install(scene);
  HubInstaller::Install(scene);
  ArenaInstaller::Install(scene);
  InstallArenaSkills(scene);
  MergeInstaller::Install(scene);
  MonetisationInstaller::Install(scene);
  OnboardingInstaller::Install(scene);

  // Get is dereferenced, so an installer above must already have provided the UIManager.
  FillInterfaceStates(*scene.Get<Managers::UIManager>());
  InstallTestPanel(scene);
  // The markers the currency bursts fly to, wherever a part put them.
  scene.container.Bind(world.FindObjectOfType<CurrencyTextPointer>(true));
  scene.container.Bind(world.FindObjectOfType<DiamondTextPointer>(true));
  scene.container.Bind(world.FindObjectOfType<FeedbackSystem::SpoilsOfWarUITextPointer>(true));
  FeedbackInstaller::Install(scene);
}

bool RegisterScenes(engine::World& world) {
  std::string error;
  // Done before any scene is registered, so a failure leaves none of the three behind.
  if (!RegisterLevelTemplates(error)) {
    engine::Log::Error(error);
    return false;
  }
  RegisterRewardPictures();
  world.RegisterScene(0, "Start", BuildStartScene);
  world.RegisterScene(1, "Loading", BuildLoadingScene);
  world.RegisterScene(2, "Game", [](engine::World& w, engine::Scene&) { BuildGameScene(w); });
  // Must equal the number of scenes registered above, with indices 0 to 2.
  Managers::LevelManagerSceneMode::SceneCountInBuild() = 3;
  return true;
}

}  // namespace game
