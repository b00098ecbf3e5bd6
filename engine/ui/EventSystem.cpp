/*
 * Turns pointer and typing calls into handler calls on scene objects. A down raycasts the
 * collected canvas elements and records, in a Pointer kept per id, who took the press and who may
 * drag. Moves update that record and feed ProcessDrag; an up settles the click and the end of the
 * drag from it, then drops it. Handlers run inside these calls and may call back in, so down, move
 * and up each hold a shared reference to the record they work on. Pointer 0 also drives
 * InputState, even while isProcessing() is false.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

EventSystem::EventSystem(World& world) : world_(world) {}

void EventSystem::RegisterModule(InputModule* module) { modules_.emplace_back(module); }

// Modules that have gone are dropped here rather than when they go, so an empty list below means
// that none is left, and input is then processed.
bool EventSystem::isProcessing() {
  std::erase_if(modules_, [](const Handle<InputModule>& m) { return !m; });
  if (modules_.empty()) return true;
  return std::any_of(modules_.begin(), modules_.end(), [](const Handle<InputModule>& m) {
    return m->isActiveAndEnabled() && !m->IsBeingDestroyed();
  });
}

namespace {

// Where a screen point falls on an element, when it hits it.
struct Hit {
  // Share of the way from the bottom left corner: x towards the bottom right one, y towards the
  // top left one.
  Vec2 fraction;
  float distance;
};

std::optional<Hit> HitElement(const CanvasElement& e, Vec2 screen, const camera::Camera* view) {
  if (!e.raycastTarget) return std::nullopt;
  if (e.clipped && !e.clipRect.Contains(screen)) return std::nullopt;
  // Only overlay bounds are in screen pixels; those of a world-space element are in world units
  // and cannot be compared with the point.
  if (!e.worldSpace) {
    // A cheap miss first: the point is outside the corners' box (with room for rounding).
    constexpr float kSlack = 1e-3f;
    Vec2 lo = e.bounds.min() - kSlack, hi = e.bounds.max() + kSlack;
    if (screen.x < lo.x || screen.y < lo.y || screen.x > hi.x || screen.y > hi.y) return std::nullopt;
  }
  float distance = 0;
  auto f = RectTransformUtility::QuadFraction(e.corners, screen, view, &distance);
  // Half-open on both axes: the left and bottom edges hit, the right and top ones do not, so two
  // rectangles sharing an edge never both take a point on it.
  if (!f || f->x < 0 || f->x >= 1 || f->y < 0 || f->y >= 1) return std::nullopt;
  // Objects going at the end of this frame no longer take pointer events.
  if (e.graphic->gameObject().IsBeingDestroyed()) return std::nullopt;
  return Hit{*f, distance};
}

RaycastResult ResultOf(const CanvasElement& e, const Hit& hit, Vec2 screen) {
  RaycastResult r;
  r.gameObject = &e.graphic->gameObject();
  r.graphic = e.graphic;
  // Corners (100,100), (100,200), (300,200), (300,100) and fraction (0.25, 0.5) give (150,150).
  r.worldPosition = e.corners[0] + (e.corners[3] - e.corners[0]) * hit.fraction.x +
                    (e.corners[1] - e.corners[0]) * hit.fraction.y;
  r.screenPosition = screen;
  r.distance = hit.distance;
  r.sortingOrder = e.sortingOrder;
  r.order = e.order;
  return r;
}

// World-space hits go by sort order, then nearest.
bool WorldHitBefore(const RaycastResult& a, const RaycastResult& b) {
  // Sorting order 5 at distance 20 comes before order 3 at distance 2; distance decides only
  // between equal orders.
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return a.distance < b.distance;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  const auto& elements = world_.Service<CanvasSystem>().Collect();
  std::vector<RaycastResult> overlay, inWorld;
  camera::Camera* cam = nullptr;
  // Kept apart from cam, so that a missing camera is looked for once and not again for every
  // world-space element.
  bool camAsked = false;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const CanvasElement& e = *it;
    const camera::Camera* view = nullptr;
    if (e.worldSpace) {
      if (!camAsked) {
        cam = worldCamera();
        camAsked = true;
      }
      if (!cam) continue;
      view = cam;
    }
    if (auto hit = HitElement(e, screen, view))
      (e.worldSpace ? inWorld : overlay).push_back(ResultOf(e, *hit, screen));
  }
  // Already topmost first in draw order.
  std::stable_sort(inWorld.begin(), inWorld.end(), WorldHitBefore);
  // Overlay hits lead whatever their sorting order, because overlay canvases are drawn over the
  // world.
  overlay.insert(overlay.end(), inWorld.begin(), inWorld.end());
  return overlay;
}

// The first of RaycastAll without building the rest: overlay hits come before any in the
// world, and the topmost overlay hit is the last one drawn.
RaycastResult EventSystem::Raycast(Vec2 screen) {
  const auto& elements = world_.Service<CanvasSystem>().Collect();
  for (auto it = elements.rbegin(); it != elements.rend() && !it->worldSpace; ++it)
    if (auto hit = HitElement(*it, screen, nullptr)) return ResultOf(*it, *hit, screen);
  // Relies on Collect() listing all world-space elements before the overlay ones: the first
  // overlay element marks the end of the world part.
  auto worldEnd =
      std::find_if(elements.begin(), elements.end(), [](const CanvasElement& e) { return !e.worldSpace; });
  if (worldEnd == elements.begin()) return {};
  camera::Camera* cam = worldCamera();
  if (!cam) return {};
  RaycastResult best;
  // Cannot stop at the first hit as the overlay loop does: an element drawn earlier may still be
  // nearer to the camera.
  for (auto it = std::make_reverse_iterator(worldEnd); it != elements.rend(); ++it) {
    auto hit = HitElement(*it, screen, cam);
    if (!hit) continue;
    RaycastResult r = ResultOf(*it, *hit, screen);
    // On a full tie the hit found first stays, which is the one drawn later, as the stable sort in
    // RaycastAll has it.
    if (!best.isValid() || WorldHitBefore(r, best)) best = std::move(r);
  }
  return best;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) { return Raycast(screen).isValid(); }

// Answers from the pointer's last event without a new raycast; false for an unknown id or when the
// object has gone.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && static_cast<bool>(it->second->data.pointerEnter);
}

bool EventSystem::IsPointerDown(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second->pressed;
}

// The result points into the pointer's record, so do not keep it: a release drops the record and a
// new press under the same id replaces it.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second->data;
}

void EventSystem::SetSelectedGameObject(SceneObject* obj) {
  if (selected_.get() == obj) return;
  SceneObject* old = selected_.get();
  // Stored before any handler runs, so a handler that asks for the selection, or sets the same
  // object again, finds it settled.
  selected_ = obj;
  if (old) events::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // OnDeselect may have selected something else; obj is then no longer the selection and must not
  // hear OnSelect.
  if (obj && selected_.get() == obj)
    events::Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
}

// Pressing a child of the selected object keeps the selection, since the nearest select handler
// above it is that object. Pressing anything else, or nothing, clears it; the new object is not
// selected here.
void EventSystem::DeselectIfSelectionChanged(SceneObject* over) {
  SceneObject* selectable = events::GetEventHandler<ISelectHandler>(over);
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
  KeyedStore::Batch action(KeyedStore::Default());
  // Comes before the isProcessing() test, so code reading InputState still sees the pointer while
  // the interface is switched off.
  if (pointerId == 0) world_.Service<InputState>().Down(screen);
  if (!isProcessing()) return;
  // A second down without an up first ends the earlier press at its last position, so its handlers
  // get their release before the new press starts.
  if (IsPointerDown(pointerId)) PointerUp(pointers_[pointerId]->data.position, pointerId);
  auto p = std::make_shared<Pointer>();
  pointers_[pointerId] = p;
  PointerEventData& e = p->data;
  e.pointerId = pointerId;
  e.position = e.pressPosition = screen;
  e.eligibleForClick = true;
  p->pressed = true;
  RaycastResult hit = Raycast(screen);
  e.pointerCurrentRaycast = e.pointerPressRaycast = hit;
  SceneObject* over = hit.gameObject.get();
  e.pointerEnter = over;

  DeselectIfSelectionChanged(over);
  SceneObject* pressed = events::ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that only handles clicks still has to become pointerPress, or PointerUp would find
  // no press to match the click with.
  if (!pressed) pressed = events::GetEventHandler<IPointerClickHandler>(over);
  e.pointerPress = pressed;
  e.rawPointerPress = over;
  // May be an ancestor of the pressed object, such as a list around a button; ProcessDrag then
  // takes the press away once the drag starts.
  e.pointerDrag = events::GetEventHandler<IDragHandler>(over);
  if (e.pointerDrag)
    events::Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
  KeyedStore::Batch action(KeyedStore::Default());
  if (pointerId == 0) world_.Service<InputState>().Move(screen);
  if (!isProcessing()) return;
  // A pointer first heard of by a move gets a record too, for hovering. Its position starts at
  // this point, so its first delta is zero.
  auto& slot = pointers_[pointerId];
  if (!slot) {
    slot = std::make_shared<Pointer>();
    slot->data.pointerId = pointerId;
    slot->data.position = screen;
  }
  auto p = slot;  // kept alive while handlers run
  PointerEventData& e = p->data;
  // Must be taken before position is overwritten.
  e.delta = screen - e.position;
  e.position = screen;
  e.pointerCurrentRaycast = Raycast(screen);
  e.pointerEnter = e.pointerCurrentRaycast.gameObject;
  if (p->pressed) ProcessDrag(e);
}

void EventSystem::ProcessDrag(PointerEventData& e) {
  if (!e.pointerDrag || e.delta == Vec2(0)) return;
  if (!e.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    Vec2 moved = e.position - e.pressPosition;
    // Squared lengths save the root. With a threshold of 10, a move of (6,7) gives 85 < 100 and
    // waits; (6,8) gives 100 and starts the drag. The distance counts from the press point, not
    // along the path.
    if (e.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    e.dragging = true;
    events::Execute<IBeginDragHandler>(e.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  // Once pointerPress is cleared, later moves come through here without sending a second
  // OnPointerUp. An object that is both pressed and dragged keeps its press, so a release over it
  // can still click.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    if (SceneObject* press = e.pointerPress.get())
      events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  if (SceneObject* drag = e.pointerDrag.get())
    events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
  KeyedStore::Batch action(KeyedStore::Default());
  if (pointerId == 0) world_.Service<InputState>().Up(screen);
  if (!isProcessing()) return;
  auto it = pointers_.find(pointerId);
  // An up without a press does nothing, and a pointer that only hovers keeps its record.
  if (it == pointers_.end() || !it->second->pressed) return;
  auto p = it->second;
  PointerEventData& e = p->data;
  // A release away from the last position moves there first, so the drag sees it.
  if (screen != e.position)
    PointerMove(screen, pointerId);
  else
    e.pointerCurrentRaycast = Raycast(screen);
  // Cleared only after the move above, because PointerMove drags only while pressed is set.
  p->pressed = false;
  SceneObject* over = e.pointerCurrentRaycast.gameObject.get();
  e.pointerEnter = over;

  // Read after that move, which may have started a drag and taken the press away.
  SceneObject* press = e.pointerPress.get();
  if (press) events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Looked up from what lies under the release, so letting go over a button's label still finds
  // the button.
  SceneObject* clickHandler = events::GetEventHandler<IPointerClickHandler>(over);
  if (press && press == clickHandler && e.eligibleForClick)
    events::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging) {
    if (SceneObject* drag = e.pointerDrag.get())
      events::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  // Reset only now, so the handlers above could still read dragging and the press objects.
  e.dragging = false;
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
  // A lifted finger is over nothing.
  if (auto again = pointers_.find(pointerId); again != pointers_.end() && again->second == p)
    pointers_.erase(again);
}

namespace {
Vec2 FromNormalized(World& world, Vec2 n) {
  Vec2 s = ScreenOf(world).size();
  // Flips y to an origin at the bottom: on a 1920x1080 screen (0.25, 0.25) becomes (480, 810).
  return {n.x * s.x, (1.0f - n.y) * s.y};
}
}  // namespace

void EventSystem::PointerDownNormalized(Vec2 n, int id) { PointerDown(FromNormalized(world_, n), id); }
void EventSystem::PointerMoveNormalized(Vec2 n, int id) { PointerMove(FromNormalized(world_, n), id); }
void EventSystem::PointerUpNormalized(Vec2 n, int id) { PointerUp(FromNormalized(world_, n), id); }

camera::Camera* EventSystem::worldCamera() const {
  // An eventCamera that returns null is taken at its word; the main camera is no fallback for it.
  return eventCamera ? eventCamera() : camera::Camera::main(world_);
}

camera::Camera* EventSystem::CameraFor(const SceneObject& obj) const {
  Canvas* canvas = Canvas::Of(obj);
  if (!canvas || canvas->isOverlay()) return nullptr;
  return worldCamera();
}

bool EventSystem::LocalPoint(const RectTransform& rt, Vec2 screen, Vec2& local) const {
  Canvas* canvas = Canvas::Of(rt.gameObject());
  camera::Camera* cam = CameraFor(rt.gameObject());
  // CameraFor gives null both for overlay canvases and for a missing camera. Only the first can be
  // converted without one, so the second is refused here.
  if (canvas && !canvas->isOverlay() && !cam) return false;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam, local);
}

namespace {
InputField* SelectedInputField(SceneObject* selected) {
  // Only a field on the selected object itself counts, not one on a parent or child; otherwise the
  // typing is dropped.
  return selected ? selected->GetComponent<InputField>() : nullptr;
}
}  // namespace

void EventSystem::TypeText(std::string_view utf8) {
  if (auto* f = SelectedInputField(selected_.get())) f->AppendText(utf8);
}

void EventSystem::Backspace() {
  if (auto* f = SelectedInputField(selected_.get())) f->Backspace();
}

void EventSystem::Submit() {
  if (auto* f = SelectedInputField(selected_.get())) f->Submit();
}

}  // namespace engine::ui
