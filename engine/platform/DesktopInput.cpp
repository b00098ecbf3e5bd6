/*
 * Handle sorts SDL events as they come: keys go straight to the keyboard service, while
 * left-button presses, drags and releases are converted to screen pixels and queued. Deliver,
 * hooked into the world's input step, later passes the queue to the sink in arrival order. The
 * held flag ties the phases together, so the sink gets Down, then any Moves, then Up.
 */
#include "engine/platform/DesktopInput.h"

#include <SDL.h>

#include "engine/core/World.h"

namespace engine::platform {

KeyCode KeyFromSdl(int k) {
  // Counts on the KeyCode letters, digits and function keys being consecutive, as SDL's are:
  // SDLK_c is 2 past SDLK_a, so it gives A + 2.
  auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
  if (k >= SDLK_a && k <= SDLK_z) return offset(KeyCode::A, k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return offset(KeyCode::Alpha0, k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return offset(KeyCode::F1, k - SDLK_F1);
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

DesktopInput::DesktopInput(World& world, PointerSink sink)
    : world_(world), keyboard_(world.Service<KeyboardState>()), sink_(std::move(sink)) {
  // The hook captures this, so the destructor has to remove it before the object goes away.
  hook_ = world_.inputHook.Add([this] { Deliver(); });
}

DesktopInput::~DesktopInput() { world_.inputHook.Remove(hook_); }

void DesktopInput::Queue(PointerPhase phase, Vec2 window, const render::Letterbox& box) {
  // Converted on arrival, so a resize before Deliver does not shift a point already queued.
  queued_.push_back({phase, box.WindowToScreen(window)});
}

bool DesktopInput::Handle(const SDL_Event& e, const render::Letterbox& box) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
      quit_ = true;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // A second press while held is refused, which keeps one Down to each Up.
      if (e.button.button != SDL_BUTTON_LEFT || held_) return false;
      held_ = true;
      Queue(PointerPhase::Down, {e.button.x, e.button.y}, box);
      return true;
    case SDL_MOUSEMOTION:
      if (!held_) return false;
      Queue(PointerPhase::Move, {e.motion.x, e.motion.y}, box);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !held_) return false;
      held_ = false;
      Queue(PointerPhase::Up, {e.button.x, e.button.y}, box);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) return false;
      if (e.type == SDL_KEYDOWN) {
        // Auto-repeats are not pressed again but still count as used.
        if (!e.key.repeat) keyboard_.Press(key);
      } else {
        keyboard_.Release(key);
      }
      return true;
    }
    default:
      return false;
  }
}

void DesktopInput::Deliver() {
  // The sink runs on a local copy of the queue, so an event queued during delivery waits for the
  // next one and cannot disturb the loop.
  auto queued = std::move(queued_);
  queued_.clear();
  // Checked after the queue is emptied, so input does not pile up without a sink.
  if (!sink_) return;
  for (const PointerInput& p : queued) sink_(p);
}

}  // namespace engine::platform
