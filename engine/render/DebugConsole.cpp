/*
 * Runs a Dear ImGui window that lists recent log lines and tells the caller which input events it
 * has claimed. Draw records where the window ended up, and ProcessEvent tests later mouse events
 * against that rectangle. The open flag gates both: a closed console claims no events and starts
 * no ImGui frame. The constructor and destructor own the ImGui context, so the window and its GL
 * context have to exist for both.
 */
#include "engine/render/DebugConsole.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"

namespace engine::render {

DebugConsole::DebugConsole(Window& window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside wherever the game was started
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Tears down in the reverse order of the constructor, because both backends still need the ImGui
// context while they shut down.
DebugConsole::~DebugConsole() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsole::ProcessEvent(const SDL_Event& event) {
  if (!open_) return false;
  // ImGui is fed each event while the console is open, including those that are then passed on to
  // the game.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  // Where the console was drawn decides, so a press on it never reaches the game even
  // before ImGui has seen the mouse there.
  auto over = [&](int x, int y) {
    return io.WantCaptureMouse ||
           (x >= area_[0] && y >= area_[1] && x < area_[0] + area_[2] && y < area_[1] + area_[3]);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return over(event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return over(event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void DebugConsole::Draw() {
  // Cleared before the early return, so a console that is reopened does not claim its old area
  // before it is drawn again.
  area_ = {};
  if (!open_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  Vec2 size = window_.size();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(size.x - 16, size.y * 0.45f), ImGuiCond_FirstUseEver);
  // The window's close button clears open_ through this pointer; the current frame is still
  // finished and the next Draw returns early.
  bool visible = ImGui::Begin("Console", &open_);
  ImVec2 pos = ImGui::GetWindowPos(), extent = ImGui::GetWindowSize();
  area_ = {pos.x, pos.y, extent.x, extent.y};
  if (visible) {
    ImGui::Checkbox("Follow", &follow_);
    ImGui::SameLine();
    ImGui::TextDisabled("%.0f fps", static_cast<double>(ImGui::GetIO().Framerate));
    ImGui::Separator();
    ImGui::BeginChild("lines", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const LogLine& line : Log::Recent()) {
      Color base = line.level == LogLevel::Error     ? Color{1.0f, 0.45f, 0.4f, 1}
                   : line.level == LogLevel::Warning ? Color{1.0f, 0.85f, 0.35f, 1}
                                                     : Color{0.85f, 0.85f, 0.85f, 1};
      // The game colours its log lines with rich-text tags: show the colours, not the tags.
      bool first = true;
      for (const ui::TextRun& run : ui::ParseRichText(line.text, base)) {
        // Joins the runs of one log line without a gap, since each text item would otherwise start
        // a new row.
        if (!first) ImGui::SameLine(0, 0);
        first = false;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(run.color.r, run.color.g, run.color.b, run.color.a));
        ImGui::TextUnformatted(run.text.c_str());
        ImGui::PopStyleColor();
      }
      if (first) ImGui::NewLine();  // an empty line keeps its place
    }
    // Runs every frame while Follow is ticked, so scrolling back holds only after unticking it.
    if (follow_) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
  }
  // ImGui requires End even when Begin returned false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  Vec2 drawable = window_.drawableSize();
  glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::render
