/*
 * Puts on the hero, at each enable, the clothes entries that use the chosen outfit and switches
 * the others off. The load runs before the path indicator is updated, because the indicator's
 * sprite is read from the config that the load has just stored.
 */
#include "game/arena/ArenaCharacterClothController.h"

#include "engine/core/SceneObject.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaPanels.h"
#include "game/hub/HubManager.h"
#include "game/runner/progression/ClothesController.h"

void ArenaCharacterClothController::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(hubManager);
}

Clothes* ArenaCharacterClothController::GetCurrentCloth() const { return currentCloth.get(); }

void ArenaCharacterClothController::OnEnable() {
  LoadCurrentCloth();
  ArenaPanels* panels = arenaController ? arenaController->panels : nullptr;
  if (panels && panels->arenaPathIndicatorView && currentClothesConfig)
    panels->arenaPathIndicatorView->SetCharacterSprite(currentClothesConfig->stickmanSprite);
}

void ArenaCharacterClothController::LoadCurrentCloth() {
  ClothesController* outfits = hubManager ? hubManager->clothesController.get() : nullptr;
  const ClothesConfig* outfit = nullptr;
  if (customClothEnabled || !outfits) {
    // An index out of range returns before either current field is changed, so the last outfit
    // stays on.
    if (customClothLevel < 0 || customClothLevel >= static_cast<int>(clothes.size())) return;
    Clothes* custom = clothes[static_cast<std::size_t>(customClothLevel)].get();
    if (!custom) return;
    outfit = custom->config;
  } else {
    outfit = outfits->GetSavedClothData();
  }
  currentClothesConfig = outfit;
  currentCloth = nullptr;
  for (const auto& c : clothes) {
    Clothes* entry = c.get();
    if (!entry) continue;
    // Configs are matched by address; with no match the entries are all hidden and currentCloth
    // stays null.
    const bool worn = entry->config == outfit;
    entry->gameObject().SetActive(worn);
    if (worn) currentCloth = entry;
  }
}
