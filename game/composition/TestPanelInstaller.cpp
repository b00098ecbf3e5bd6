/*
 * Builds a test panel of fields, buttons and sliders, along with the frame-rate display, in code
 * rather than from a stored layout. InstallTestPanel reads the configuration, adds the display,
 * and goes on to the panel only when the debug console is on. BuildControls then walks down the
 * panel with a PanelLayout, storing in the GameTestPanel the controls it must read later and
 * wiring callbacks to its methods. Those callbacks hold plain references and pointers, so the
 * panel and its components must live as long as the buttons. The ViewManager's views must be
 * registered beforehand to be part of the screen reset.
 */
#include "game/composition/TestPanelInstaller.h"

#include <functional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "game/arena/ArenaController.h"
#include "game/composition/GameTestPanel.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/foundation/TestScript.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/player/RunnerCam.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/ProjectFontSetter.h"
#include "game/ui/SceneObjSetActiveResetHandler.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::Vec2;
using ui_build::Place;

namespace game {
namespace {

// Cells are 84 high, so a step of 104 leaves a gap of 20 between rows.
constexpr float kRow = 104;        // canvas units between two rows
constexpr float kTop = -120;       // first row, from the panel's top
constexpr Color kField{0.95f, 0.95f, 0.97f, 1};
constexpr Color kTrack{0.3f, 0.32f, 0.4f, 1};

// Builds the panel's controls row by row, left to right, in a 1000-unit-wide panel.
class PanelLayout {
 public:
  PanelLayout(engine::World& world, engine::SceneObject* panel) : world_(world), panel_(panel) {}

  // Moves down only; controls placed before the call keep their row. BuildControls calls it twelve
  // times, so the last row's centre is at -120 - 12 * 104 = -1368 and its lower edge at -1410,
  // within the panel's height of 1520.
  void NextRow() { y_ -= kRow; }
  // Callers give the left edge, while Place::At takes the centre measured from the panel's
  // top-left corner. For x 20 and width 470 the centre is 255 and the cell spans 20 to 490, which
  // leaves 20 units before the next field at 510.
  Place Cell(float x, float width) const { return Place::At({0, 1}, {x + width / 2, y_}, {width, 84}); }

  engine::ui::Text* Label(const std::string& name, float x, float width, const std::string& text) {
    auto* t = ui_build::Text(world_, name, panel_, Cell(x, width), text, 34);
    t->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    return t;
  }

  engine::ui::Button* Button(const std::string& name, float x, float width, const std::string& label,
                             Color color, std::function<void()> action) {
    auto* b = ui_build::Button(world_, name, panel_, Cell(x, width), label, color);
    b->onClick.Add(std::move(action));
    return b;
  }

  // A labelled number field; done runs when editing ends (submit or focus lost).
  engine::ui::InputField* Field(const std::string& name, float x, float width, const std::string& label,
                                engine::ui::ContentType type, std::function<void()> done) {
    Label(name + "Label", x, 200, label);
    // The label takes the first 200 units of the width and the box the rest: a field at 20 with
    // width 470 has its box from 220 to 490. A width of 200 or less would leave no box.
    auto* back = ui_build::Image(world_, name, panel_, Cell(x + 200, width - 200), kField);
    auto* field = back->gameObject().AddComponent<engine::ui::InputField>();
    field->SetContentType(type);
    field->SetCharacterLimit(10);
    auto* text = ui_build::Text(world_, name + "Text", &back->gameObject(), Place::Stretch(), "", 40,
                                {0.1f, 0.1f, 0.14f, 1});
    field->SetTextComponent(text);
    auto* hint = ui_build::Text(world_, name + "Placeholder", &back->gameObject(), Place::Stretch(), "type",
                                34, {0.55f, 0.56f, 0.62f, 1});
    field->SetPlaceholder(hint);
    // The edited text is dropped here, so the method behind done has to read the field itself. An
    // empty function adds no listener.
    if (done) field->onEndEdit.Add([done](const std::string&) { done(); });
    return field;
  }

  // A slider whose first child is its value label.
  engine::ui::Slider* Slider(const std::string& name, float x, float width, const std::string& label, float min,
                             float max, std::function<void()> changed) {
    Label(name + "Name", x, 160, label);
    // From the full width, 160 units go to the name and 110 to the value. At x 20 and width 480
    // the track spans 180 to 390 and the value 395 to 505, just short of the aim slider at 510.
    auto* track = ui_build::Image(world_, name, panel_, Cell(x + 160, width - 270), kTrack);
    // Must be created before the fill and handle areas: ShowValueOnLabel counts on the value text
    // being the track's first child.
    ui_build::Text(world_, name + "Value", &track->gameObject(), Place::At({1, 0.5f}, {60, 0}, {110, 84}), "0", 34);
    auto* slider = track->gameObject().AddComponent<engine::ui::Slider>();
    auto* fillArea = ui_build::Rect(world_, name + "FillArea", &track->gameObject(), Place::Stretch());
    auto* fill = ui_build::Image(world_, name + "Fill", fillArea, Place::Stretch(), ui_build::kBlue);
    // Neither the fill nor the handle takes the pointer, so presses land on the track, the object
    // that carries the Slider.
    fill->SetRaycastTarget(false);
    auto* handleArea = ui_build::Rect(world_, name + "HandleArea", &track->gameObject(), Place::Stretch());
    auto* handle = ui_build::Image(world_, name + "Handle", handleArea, Place::At({0, 0.5f}, {0, 0}, {28, 12}),
                                   Color::White());
    handle->SetRaycastTarget(false);
    slider->SetFillRect(fill->GetComponent<engine::ui::RectTransform>());
    slider->SetHandleRect(handle->GetComponent<engine::ui::RectTransform>());
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    // Added after the range is set, so no event from those setters can reach changed while the
    // caller has yet to store the returned slider. The label is refreshed first, then the panel is
    // told.
    slider->onValueChanged.Add([slider, changed](float) {
      GameTestPanel::ShowValueOnLabel(slider);
      if (changed) changed();
    });
    return slider;
  }

 private:
  engine::World& world_;
  engine::SceneObject* panel_;
  float y_ = kTop;
};

void BuildControls(engine::World& world, GameTestPanel& p) {
  PanelLayout row(world, &p.gameObject());
  using engine::ui::ContentType;
  ui_build::Text(world, "TestPanelTitle", &p.gameObject(), Place::At({0.5f, 1}, {0, -50}, {900, 70}),
                 "TEST PANEL", 48, ui_build::kGold);

  p.moneyInputField = row.Field("MoneyInputField", 20, 470, "Money", ContentType::DecimalNumber,
                                [&p] { p.UpdateMoneyValue(); });
  p.diamondInputField = row.Field("DiamondInputField", 510, 470, "Diamond", ContentType::DecimalNumber,
                                  [&p] { p.UpdateDiamondValue(); });
  row.NextRow();
  p.ticketInputField = row.Field("TicketInputField", 20, 470, "Tickets", ContentType::DecimalNumber,
                                 [&p] { p.UpdateTicketValue(); });
  p.coinInputField = row.Field("CoinInputField", 510, 470, "Coin", ContentType::DecimalNumber,
                               [&p] { p.UpdateCoinValue(); });
  row.NextRow();
  p.spoilsOfWarInputField = row.Field("SpoilsOfWarInputField", 20, 470, "Spoils", ContentType::DecimalNumber,
                                      [&p] { p.UpdateSpoilsOfWarValue(); });
  // No callback on purpose of use: finishing the edit does nothing, and the level is loaded only
  // by the LOAD button beside it.
  p.customLevelInputField = row.Field("CustomLevelInputField", 510, 330, "Level", ContentType::IntegerNumber, {});
  row.Button("LoadCustomLevelButton", 850, 130, "LOAD", ui_build::kBlue, [&p] { p.LoadCustomLevel(); });
  row.NextRow();
  row.Button("TestLevelCompletedButton", 20, 230, "WIN", ui_build::kGreen, [&p] { p.LevelCompleted(); });
  row.Button("TestLevelFailedButton", 265, 230, "FAIL", ui_build::kRed, [&p] { p.LevelFailed(); });
  row.Button("TestPassToHubButton", 510, 230, "TO HUB", ui_build::kBlue, [&p] { p.PassToHub(); });
  row.Button("TeleportToLevelEndSwordButton", 755, 225, "TO SWORD", ui_build::kBlue,
             [&p] { p.TeleportToLevelEndSword(); });
  row.NextRow();
  row.Button("BuyRotateSpeedButton", 20, 310, "+SPIN", ui_build::kOrange, [&p] { p.BuyRotateSpeed(); });
  row.Button("BuyLenghtButton", 345, 310, "+LENGTH", ui_build::kOrange, [&p] { p.BuyLenght(); });
  row.Button("BuyEvolveButton", 670, 310, "EVOLVE", ui_build::kOrange, [&p] { p.BuyEvolve(); });
  row.NextRow();
  // Fells the arena boss (the fight begun first if need be): its chest, then the complete panel.
  row.Button("FinishBattleButton", 20, 420, "FINISH BATTLE", ui_build::kGreen, [&world] {
    // The arena is looked up at each press, not when the panel is built, so one created later is
    // found too; with none in the scene the press does nothing.
    if (auto* arena = world.FindObjectOfType<ArenaController>(true)) arena->FinishBattleNow();
  });
  row.NextRow();
  p.gameSpeedSlider = row.Slider("GameSpeedSlider", 20, 740, "Speed", 0, 5, [&p] { p.SetGameSpeed(); });
  // Sets the knob to normal speed without running SetGameSpeed. The listener that writes the label
  // is skipped as well, so the next line does that by hand; otherwise it would still read 0.
  p.gameSpeedSlider->SetValueWithoutNotify(1);
  GameTestPanel::ShowValueOnLabel(p.gameSpeedSlider.get());
  row.Button("ResetGameSpeedButton", 790, 190, "SPEED 1", ui_build::kBlue, [&p] { p.ResetGameSpeed(); });
  row.NextRow();
  row.Label("FPSCounterLabel", 20, 120, "FPS");
  auto* fps = row.Button("FPSCounterButton", 140, 150, "Off", ui_build::kBlue, [&p] { p.SetFPSCounter(); });
  // Takes the button's first child to be its caption and keeps that text, so the caption can
  // change later. Both lookups are dereferenced unchecked, so a button built with another child
  // order would break this line.
  p.counterButtonText = fps->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
  row.Button("ZoomOutButton", 310, 120, "-", ui_build::kBlue, [&p] { p.UpdateScale(false); });
  row.Button("ZoomInButton", 445, 120, "+", ui_build::kBlue, [&p] { p.UpdateScale(true); });
  row.Button("ClearSaveDataButton", 600, 380, "WIPE SAVE", ui_build::kRed, [&p] { p.ClearSaveData(); });

  // One callback serves all six camera sliders, so moving any of them goes through the same
  // SetCamOffSetValues call.
  auto camChanged = [&p] { p.SetCamOffSetValues(); };
  const char* axes[] = {"X", "Y", "Z"};
  // Pointers to the panel's own handles, so the loop below fills the fields themselves rather than
  // copies.
  engine::Handle<engine::ui::Slider>* follow[] = {&p.camFollowOffSetSliderX, &p.camFollowOffSetSliderY,
                                                  &p.camFollowOffSetSliderZ};
  engine::Handle<engine::ui::Slider>* aim[] = {&p.camLookAimOffSetSliderX, &p.camLookAimOffSetSliderY,
                                               &p.camLookAimOffSetSliderZ};
  // Limits of the follow offset in the order X, Y, Z: the height stays within 0 to 25 and Z never
  // goes above 0. The aim sliders all run from -10 to 10.
  const Vec2 followRange[] = {{-10, 10}, {0, 25}, {-30, 0}};
  for (int i = 0; i < 3; ++i) {
    row.NextRow();
    *follow[i] = row.Slider(std::string("CamFollowOffSetSlider") + axes[i], 20, 480,
                            std::string("Cam ") + axes[i], followRange[i].x, followRange[i].y, camChanged);
    *aim[i] = row.Slider(std::string("CamLookAimOffSetSlider") + axes[i], 510, 470,
                         std::string("Aim ") + axes[i], -10, 10, camChanged);
  }
  row.NextRow();
  row.Button("ResetCamButton", 20, 960, "RESET CAMERA", ui_build::kBlue, [&p] { p.ResetCamToDefaults(); });

  // The font of every text, and a record and reset of which screens are shown.
  row.NextRow();
  auto* fonts = p.gameObject().AddComponent<ProjectFontSetter>();
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  for (const char* face : {"DejaVuSans", "DejaVuSerif", "DejaVuSansMono"})
    fonts->allFonts.push_back({face, {dir + face + ".ttf", dir + face + "-Bold.ttf"}});
  fonts->selectedFontID = "DejaVuSans";
  fonts->fontEditingLockOption = true;
  row.Button("PreviousFontButton", 20, 90, "<", ui_build::kBlue, [fonts] { fonts->PreviousFont(); });
  fonts->fontIndexText = row.Label("FontIndexText", 125, 110, "0");
  row.Button("NextFontButton", 240, 90, ">", ui_build::kBlue, [fonts] { fonts->NextFont(); });
  // Called once the list, the selected ID and the index label are all in place. The ID must equal
  // the name of an entry in allFonts.
  fonts->UpdateFontType();
  auto* shown = p.gameObject().AddComponent<SceneObjSetActiveResetHandler>();
  // Starts with both lists empty; the loop adds to the one of objects to hide. Each live view goes
  // there and into commonUsedObjects, and null handles are passed over. Only views registered by
  // now are included, and without a ViewManager both lists stay empty.
  SetActiveStateForTest clean{"CleanScreen", {}, {}};
  if (auto* views = ViewManager::I())
    for (const auto& view : views->views)
      if (ViewBase* v = view.get()) {
        shown->commonUsedObjects.emplace_back(&v->gameObject());
        clean.objectsToHide.emplace_back(&v->gameObject());
      }
  shown->setActiveStatesForTest.push_back(std::move(clean));
  // Must match the name given to the state above, since the two are tied only by this text.
  shown->editPanelStateId = "CleanScreen";
  row.Button("RecordShownButton", 350, 200, "RECORD", ui_build::kBlue, [shown] { shown->GetCurrentStates(); });
  row.Button("CleanScreenButton", 565, 200, "CLEAN", ui_build::kBlue, [shown] { shown->SwitchToEditingPanel(); });
  row.Button("ResetShownButton", 780, 200, "RESET", ui_build::kBlue, [shown] { shown->SetActiveStates(); });
}

}  // namespace

void InstallTestPanel(GamePart& scene) {
  engine::World& world = scene.world;
  // One configuration settles two separate things: whether the frame-rate display starts on, and
  // whether the panel exists at all.
  const auto& config = AssetLibrary::Shipped().Load<TarnwickConfig>(GameAssets::TarnwickConfig);
  // The frame-rate display belongs to the game manager's object; the config decides its start.
  if (auto* gm = world.FindObjectOfType<Managers::GameManager>(true)) {
    auto* canvas = ui_build::Canvas(world, "FPSCanvas", 90);
    auto* fps = gm->gameObject().AddComponent<FPSDisplay>();
    fps->label = ui_build::Text(world, "FPSText", &canvas->gameObject(),
                                Place::At({0, 0}, {130, 40}, {240, 60}), "FPS", 36, ui_build::kGreen);
    fps->SetEnabled(config.fpsDisplayEnabled);
    // Disabling the component alone would leave its last text on the screen, so the label's object
    // is switched off too.
    if (!config.fpsDisplayEnabled) fps->label->gameObject().SetActive(false);
  }
  // Leaves after the frame-rate display is built, so that display does not depend on the debug
  // console.
  if (!DebugConsoleOn(config)) return;

  auto* canvas = ui_build::Canvas(world, "TestPanelCanvas", 80);
  engine::SceneObject* root = &canvas->gameObject();
  root->AddComponent<TestScript>();
  auto* back = ui_build::Image(world, "GameTestPanel", root, Place::At({0.5f, 0.5f}, {0, -100}, {1000, 1520}),
                               ui_build::kPanel);
  auto* panel = back->gameObject().AddComponent<GameTestPanel>();
  // Without a RunnerCam the panel's camera handle keeps its default, and the panel is built all
  // the same.
  if (auto* cam = world.FindObjectOfType<RunnerCam>(true)) panel->gameVirtualCam = cam->virtualCamera;
  BuildControls(world, *panel);
  // The panel starts closed, hidden after its controls are built and the views are listed.
  back->gameObject().SetActive(false);

  engine::SceneObject* panelObj = &back->gameObject();
  // A small tab in the screen's very top-left corner, left of every title and above every
  // panel's content (the test below checks the screens' texts), so it covers none of them.
  auto* open = ui_build::Button(world, "TestPanelButton", root, Place::At({0, 1}, {42, -26}, {84, 48}), "TEST",
                                ui_build::kOrange);
  if (auto* label = open->GetComponentInChildren<engine::ui::Text>()) label->SetFontSize(28);
  // The tab hangs on the canvas, not on the panel; as a child of the panel it would vanish with it
  // and could not open it again. Each press flips the panel's own active flag.
  open->onClick.Add([panelObj] { panelObj->SetActive(!panelObj->activeSelf()); });
}

}  // namespace game
