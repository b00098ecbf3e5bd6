#include "engine/platform/DebugConsole.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/ui/Text.h"

namespace engine::platform {

namespace {

constexpr float kFontSize = 15;
constexpr std::size_t kMaxCachedRows = 2000;  // well above the log's recent lines

// Latin, punctuation, arrows and the symbol blocks (the log's "\u27A1" is a dingbat).
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F,
                                    0x2190, 0x21FF, 0x2500, 0x27BF, 0};

std::size_t CharLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

void LoadFont(ImGuiIO& io) {
  if (std::ifstream(render::kDefaultFontPath).good() &&
      io.Fonts->AddFontFromFileTTF(render::kDefaultFontPath, kFontSize, nullptr, kGlyphRanges))
    return;
  Log::Warning(std::string("debug console: cannot read ") + render::kDefaultFontPath +
               ", symbols show as '?' (install fonts-dejavu-core)");
  io.Fonts->AddFontDefault();
}

}  // namespace

std::vector<ConsolePiece> WrapRuns(const std::vector<ui::TextRun>& runs, float width,
                                   const std::function<float(std::string_view)>& advance) {
  std::string text;
  std::vector<std::size_t> runEnds;
  for (const auto& r : runs) {
    text += r.text;
    runEnds.push_back(text.size());
  }
  // Rows as byte ranges of the whole line.
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.size(), blank = std::string::npos;
    float x = 0;
    for (std::size_t i = begin; i < text.size();) {
      std::size_t len = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
      // What lies before a blank fits (x <= width), so the row may end there.
      if (text[i] == ' ' && i > begin && text[i - 1] != ' ') blank = i;
      float w = advance(std::string_view(text).substr(i, len));
      if (x + w > width && i > begin) {
        end = blank != std::string::npos ? blank : i;
        break;
      }
      x += w;
      i += len;
    }
    rows.emplace_back(begin, end);
    begin = end;
    if (begin < text.size()) begin = std::min(text.find_first_not_of(' ', begin), text.size());
  }
  std::vector<ConsolePiece> pieces;
  for (auto [b, e] : rows) {
    bool rowStart = true;
    for (std::size_t k = 0, runBegin = 0; k < runs.size(); runBegin = runEnds[k++]) {
      std::size_t from = std::max(b, runBegin), to = std::min(e, runEnds[k]);
      if (from >= to) continue;
      pieces.push_back({text.substr(from, to - from), runs[k].color, rowStart});
      rowStart = false;
    }
  }
  return pieces;
}

DebugConsole::DebugConsole(Window& window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside wherever the game was started
  LoadFont(io);
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugConsole::~DebugConsole() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsole::ProcessEvent(const SDL_Event& event) {
  TrackMouse(event);
  if (!open_) return false;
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

bool DebugConsole::DrawsCharacter(char32_t c) const {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!atlas->IsBuilt()) atlas->Build();
  return c <= 0xFFFF && atlas->Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

void DebugConsole::TrackMouse(const SDL_Event& event) {
  auto button = [](Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      if (int b = button(event.button.button); b >= 0) {
        held_[b] = event.type == SDL_MOUSEBUTTONDOWN;
        pressed_[b] = pressed_[b] || held_[b];
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !held_[0] && !held_[1] && !held_[2])
        mouse_ = {-1e30f, -1e30f};
      break;
    default:
      break;
  }
}

const std::vector<ConsolePiece>& DebugConsole::Rows(const LogLine& line, float width) {
  if (width != rowsWidth_ || rows_.size() > kMaxCachedRows) {
    rows_.clear();
    rowsWidth_ = width;
  }
  std::string key = static_cast<char>('0' + static_cast<int>(line.level)) + line.text;
  if (auto found = rows_.find(key); found != rows_.end()) return found->second;
  Color base = line.level == LogLevel::Error     ? Color{1.0f, 0.45f, 0.4f, 1}
               : line.level == LogLevel::Warning ? Color{1.0f, 0.85f, 0.35f, 1}
                                                 : Color{0.85f, 0.85f, 0.85f, 1};
  auto advance = [](std::string_view c) { return ImGui::CalcTextSize(c.data(), c.data() + c.size()).x; };
  // The game colours its log lines with rich-text tags: show the colours, not the tags.
  return rows_[key] = WrapRuns(ui::ParseRichText(line.text, base), width, advance);
}

void DebugConsole::Draw() {
  area_ = {};
  if (!open_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The mouse from its events, not from the backend's polling: that only reads the pointer
  // while the window has the mouse or keyboard focus, which it may never be given (no
  // window manager, offscreen), and then the console could not be dragged or resized.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(mouse_[0], mouse_[1]);
  for (std::size_t b = 0; b < held_.size(); ++b) {
    io.MouseDown[b] = held_[b] || pressed_[b];  // a click shorter than a frame still counts
    pressed_[b] = false;
  }
  ImGui::NewFrame();
  Vec2 size = window_.size();
  // Below the top bar, so the level number and the currencies stay in sight.
  ImGui::SetNextWindowPos(ImVec2(8, size.y * 0.22f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(size.x - 16, size.y * 0.42f), ImGuiCond_FirstUseEver);
  bool visible = ImGui::Begin("Console", &open_);
  ImVec2 pos = ImGui::GetWindowPos(), extent = ImGui::GetWindowSize();
  area_ = {pos.x, pos.y, extent.x, extent.y};
  if (visible) {
    ImGui::Checkbox("Follow", &follow_);
    ImGui::SameLine();
    ImGui::TextDisabled("%.0f fps", static_cast<double>(ImGui::GetIO().Framerate));
    ImGui::Separator();
    ImGui::BeginChild("lines", ImVec2(0, 0), false);
    const float width = ImGui::GetContentRegionAvail().x;
    for (const LogLine& line : Log::Recent()) {
      const auto& pieces = Rows(line, width);
      if (pieces.empty()) ImGui::NewLine();  // an empty line keeps its place
      for (const ConsolePiece& piece : pieces) {
        if (!piece.rowStart) ImGui::SameLine(0, 0);
        ImGui::PushStyleColor(ImGuiCol_Text,
                              ImVec4(piece.color.r, piece.color.g, piece.color.b, piece.color.a));
        ImGui::TextUnformatted(piece.text.c_str(), piece.text.c_str() + piece.text.size());
        ImGui::PopStyleColor();
      }
    }
    if (follow_) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
  }
  ImGui::End();
  ImGui::Render();
  Vec2 drawable = window_.drawableSize();
  glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::platform
