#include "app/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/DesktopInput.h"
#include "engine/platform/SdlAudio.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/services/Ads.h"
#include "engine/services/AppStore.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

namespace render = engine::render;
namespace platform = engine::platform;

constexpr float kMaxFrameTime = 0.1f;  // a stall never jumps the game further than this
// Frames never come faster than this: some drivers (offscreen, Xvfb) accept vsync and
// then swap at once, which would spin the software renderer flat out.
constexpr double kPacedFrame = 1.0 / 60.0;
constexpr float kScriptStep = 1.0f / 60.0f;  // the headless front end's step
// A full-screen ad stays up this long in the window unless --ads gives seconds=.
constexpr float kWindowAdSeconds = 5;
constexpr engine::Color kLoadingBackdrop{0.07f, 0.08f, 0.12f, 1};  // the loading panel's colour

class Clock {
 public:
  Clock() : last_(SDL_GetPerformanceCounter()) {}
  double Lap() {
    Uint64 now = SDL_GetPerformanceCounter();
    double s = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return s;
  }
  double Peek() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - last_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

 private:
  Uint64 last_;
};

bool RunOver(const Options& o, long frames, double seconds, bool scripted) {
  if (o.frames) return frames >= *o.frames;
  // Counted in whole steps as headless counts them, so both end on the same frame.
  if (o.seconds && scripted) return static_cast<double>(frames) >= std::floor(*o.seconds * 60.0 + 0.5);
  if (o.seconds) return seconds >= *o.seconds;
  return false;
}

// The window as the player sees it, the console included when it is open.
bool Screenshot(const std::string& path, render::Renderer& renderer, platform::DebugConsole& console,
                platform::Window& window, engine::World& world, const render::Letterbox& box) {
  renderer.DrawFrame(world, box);
  console.Draw();
  engine::Vec2 d = window.drawableSize();
  std::string error;
  if (render::WritePng(path, render::ReadFramebuffer(static_cast<int>(d.x), static_cast<int>(d.y)), error))
    return true;
  std::fprintf(stderr, "tarnwick: %s\n", error.c_str());
  return false;
}

// Keys typed go to the input field last clicked (the test panel's amounts and level).
void TypeIntoSelectedField(engine::World& world, const SDL_Event& e) {
  auto& events = world.Service<engine::ui::EventSystem>();
  if (e.type == SDL_TEXTINPUT) events.TypeText(e.text.text);
  if (e.type != SDL_KEYDOWN) return;
  if (e.key.keysym.sym == SDLK_BACKSPACE) events.Backspace();
  if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) events.Submit();
}

}  // namespace

int RunDesktop(const Options& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours ask the game to quit properly
  if (std::string missing = platform::Window::MissingDisplay(); !missing.empty()) {
    std::fprintf(stderr, "tarnwick: %s; to run without a window use --headless\n", missing.c_str());
    return 2;
  }
  std::string error;
  auto window = platform::Window::Open({}, error);
  if (!window) {
    std::fprintf(stderr, "tarnwick: %s; to run without a window use --headless\n", error.c_str());
    return 1;
  }
  // The loading screen's backdrop at once: the font, the sounds and the boot take a moment,
  // and a new window shows black until something is drawn.
  window->Fill(kLoadingBackdrop);
  auto renderer = render::Renderer::Create(error, TARNWICK_ASSETS_DIR "/sprites");
  if (!renderer) {
    std::fprintf(stderr, "tarnwick: %s\n", error.c_str());
    return 1;
  }
  platform::DebugConsole console(*window);
  auto audio = platform::SdlAudio::Open(TARNWICK_ASSETS_DIR "/sounds", error);
  if (!audio) engine::Log::Warning("Playing without sound: " + error);

  // A scripted run plays exactly as it does headless: fixed steps of 1/60 game second fed by the
  // script's clock (still paced to the wall clock), and the ads as long as headless ones.
  const bool scripted = !options.input.empty();
  Options windowOptions = options;
  if (!scripted && (!windowOptions.ads || !windowOptions.ads->adSecondsSet)) {
    engine::services::AdNetworkSettings ads = windowOptions.ads.value_or(engine::services::AdNetworkSettings{});
    ads.adSeconds = kWindowAdSeconds;
    windowOptions.ads = ads;
  }
  // Unscripted, the player answers each purchase on the store's card (unless --store result= says).
  if (!scripted) {
    engine::services::AppStoreSettings store = windowOptions.store.value_or(engine::services::AppStoreSettings{});
    store.askOnCard = true;
    windowOptions.store = store;
  }
  Session run(windowOptions);
  // Sounds of the boot already go to the speakers.
  if (audio) run.world().Service<engine::AudioSystem>().SetDevice(platform::MakeAudioDevice(audio->mixer()));
  int exitCode = 0;
  if (!run.Start(exitCode)) return exitCode;
  engine::World& world = run.world();
  auto letterbox = [&] {
    return render::Letterbox(engine::ScreenOf(world).size(), window->drawableSize(), window->size());
  };
  // The mouse is the finger: the same pointer path the headless input script takes.
  platform::DesktopInput input(world, [&world](const platform::PointerInput& p) {
    // A full-screen ad takes the pointer: a press on it is a click on the ad, not the game.
    if (auto* ads = world.FindService<engine::services::AdNetwork>(); ads && ads->isShowingAd()) {
      if (p.phase == platform::PointerPhase::Down) ads->ClickAd();
      return;
    }
    // So does the store's confirmation card.
    if (auto* store = world.FindService<engine::services::AppStore>(); store && store->isAsking()) {
      const engine::Vec2 size = engine::ScreenOf(world).size();
      if (p.phase == platform::PointerPhase::Down && size.x > 0 && size.y > 0)
        store->PressCard({p.screen.x / size.x, 1 - p.screen.y / size.y});
      return;
    }
    auto& events = world.Service<engine::ui::EventSystem>();
    switch (p.phase) {
      case platform::PointerPhase::Down:
        events.PointerDown(p.screen);
        break;
      case platform::PointerPhase::Move:
        events.PointerMove(p.screen);
        break;
      case platform::PointerPhase::Up:
        events.PointerUp(p.screen);
        break;
    }
  });

  Clock clock;
  long frames = 0;
  double elapsed = 0;
  for (;;) {
    render::Letterbox box = letterbox();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_KEYDOWN && !e.key.repeat &&
          (e.key.keysym.sym == SDLK_F1 || e.key.keysym.sym == SDLK_BACKQUOTE))
        console.Toggle();
      if (console.ProcessEvent(e)) continue;
      input.Handle(e, box);
      TypeIntoSelectedField(world, e);
    }
    if (!run.BeforeStep()) {
      exitCode = 1;
      break;
    }
    const double lap = clock.Lap();
    const float dt = scripted ? kScriptStep : static_cast<float>(std::min(lap, static_cast<double>(kMaxFrameTime)));
    world.Step(dt);
    ++frames;
    elapsed += dt;
    // A quit asked for during a frame comes after the input that frame brought.
    if (input.quitRequested() || run.quitRequested() || RunOver(options, frames, elapsed, scripted)) break;

    renderer->DrawFrame(world, box);
    console.Draw();
    window->Swap();
    double rest = kPacedFrame - clock.Peek();
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }
  if (!options.screenshot.empty() &&
      !Screenshot(options.screenshot, *renderer, console, *window, world, letterbox()))
    exitCode = 1;
  return run.Finish(exitCode);
}

}  // namespace app
