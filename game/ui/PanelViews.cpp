/*
 * Hides the no-ads button while the saved flag is unset; once it is set, the button is left as it
 * is.
 */
#include "game/ui/PanelViews.h"

#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

void GamePanelView::OnEnable() {
  if (!SaveManager::LoadValue<bool>(Keys::IS_VERY_FIRST_INTER_SHOWN, false))
    GamePanelNoAdsButtonToggle(false);
}
