/*
 * Registers the four entry points under their method names; the strings must stay equal to the
 * names the clip events use.
 */
#include "game/foundation/AnimationEventHandler.h"

AnimationEventHandler::AnimationEventHandler() {
  RegisterMethod("OnAnimationEventCall_1", [this] { OnAnimationEventCall_1(); });
  RegisterMethod("OnAnimationEventCall_2", [this] { OnAnimationEventCall_2(); });
  RegisterMethod("OnAnimationEventCall_3", [this] { OnAnimationEventCall_3(); });
  RegisterMethod("OnAnimationEventCall_4", [this] { OnAnimationEventCall_4(); });
}
