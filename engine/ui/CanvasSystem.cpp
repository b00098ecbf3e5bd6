#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct Batch {
  Canvas* canvas;
  bool worldSpace;
  int sortingOrder;
  std::vector<CanvasElement> elements;
};

Rect Bounds(const std::array<Vec3, 4>& c) {
  Vec2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return Rect::MinMax(lo, hi);
}

// What a node hands down to its children.
struct Frame {
  Batch* batch = nullptr;
  std::optional<Rect> clip;
  Mat4 world{1};
  bool hasRect = false;  // the node carries a RectTransform
  Vec2 size{0}, pivot{0};
  CanvasGroupState groups;
};

// Walks down from the root canvases, laying out each rectangle once from its parent's
// and grouping graphics into canvas batches.
class Collector {
 public:
  explicit Collector(bool collect) : collect_(collect) {}

  void VisitRoot(SceneObject* obj) {
    Frame top;
    if (SceneObject* p = obj->parent()) {
      top.world = p->transform().localToWorldMatrix();
      if (auto* prt = p->GetComponent<RectTransform>()) {
        prt->SyncChain();
        top.hasRect = true;
        top.size = prt->size();
        top.pivot = prt->pivot();
      }
      top.groups = {CanvasGroup::CombinedAlpha(*p), CanvasGroup::CombinedInteractable(*p),
                    CanvasGroup::CombinedBlocksRaycasts(*p)};
    }
    Visit(obj, top);
  }

  void Visit(SceneObject* obj, const Frame& parent) {
    if (!obj->activeInHierarchy() || obj->IsBeingDestroyed()) return;
    Frame here = parent;
    RectTransform* rt = obj->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    bool mask = rt && rt->mask() && rt->mask()->enabled();
    if (canvas) {
      if (!canvas->enabled()) return;
      if (!here.batch || canvas->sortsItself()) {
        batches_.push_back(
            std::make_unique<Batch>(Batch{canvas, !canvas->isOverlay(), canvas->sortingOrder(), {}}));
        here.batch = batches_.back().get();
      }
    }
    here.groups = CanvasGroup::Apply(*obj, parent.groups);
    if (rt) {
      if (parent.hasRect)
        rt->SyncInParent(parent.size, parent.pivot);
      else
        rt->Sync();
      here.hasRect = true;
      here.size = parent.hasRect ? rt->SizeInParent(parent.size) : rt->size();
      here.pivot = rt->pivot();
    } else {
      here.hasRect = false;
    }
    here.world = parent.world * obj->transform().localMatrix();
    if (rt && here.batch && collect_) Emit(*rt, here, mask);
    for (std::size_t i = 0; i < obj->children().size(); ++i) Visit(obj->children()[i].get(), here);
  }

  std::vector<std::unique_ptr<Batch>> Sorted() {
    std::stable_sort(batches_.begin(), batches_.end(), [](auto& a, auto& b) {
      if (a->worldSpace != b->worldSpace) return a->worldSpace;
      return a->sortingOrder < b->sortingOrder;
    });
    return std::move(batches_);
  }

 private:
  void Emit(const RectTransform& rt, Frame& here, bool mask) {
    std::array<Vec3, 4> corners;
    Vec2 lo = -here.pivot * here.size, hi = lo + here.size;
    const Vec3 local[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(here.world * Vec4(local[i], 1));
    Rect bounds = Bounds(corners);
    if (mask && !here.batch->worldSpace) here.clip = here.clip ? here.clip->Intersect(bounds) : bounds;
    for (Graphic* g : rt.graphics()) {
      if (!g->enabled()) continue;
      CanvasElement e;
      e.graphic = g;
      e.canvas = here.batch->canvas;
      e.worldSpace = here.batch->worldSpace;
      e.sortingOrder = here.batch->sortingOrder;
      e.corners = corners;
      e.bounds = bounds;
      e.color = g->ComposeColor(here.groups.alpha);
      e.clipped = here.clip.has_value();
      if (here.clip) e.clipRect = *here.clip;
      e.raycastTarget = g->raycastTarget() && here.groups.blocksRaycasts;
      here.batch->elements.push_back(e);
    }
  }

  bool collect_;
  std::vector<std::unique_ptr<Batch>> batches_;
};

std::vector<std::unique_ptr<Batch>> Gather(const std::vector<Canvas*>& roots, bool collect) {
  Collector c(collect);
  for (Canvas* root : roots) c.VisitRoot(&root->gameObject());
  return c.Sorted();
}

}  // namespace

void CanvasSystem::Register(Canvas* canvas) {
  for (auto& h : canvases_)
    if (h.get() == canvas) return;
  canvases_.emplace_back(canvas);
}

std::vector<Canvas*> CanvasSystem::RootCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
  std::vector<Canvas*> out;
  for (auto& h : canvases_)
    if (h->isRootCanvas() && h->gameObject().activeInHierarchy()) out.push_back(h.get());
  return out;
}

CanvasSystem::CanvasSystem(World& world) : world_(world) {
  hook_ = world_.lateHook.Add([this] { ForceUpdateCanvases(); });
}

CanvasSystem::~CanvasSystem() { world_.lateHook.Remove(hook_); }

std::vector<CanvasElement> CanvasSystem::Collect() {
  std::vector<CanvasElement> out;
  auto batches = Gather(RootCanvases(), true);
  std::size_t total = 0;
  for (auto& b : batches) total += b->elements.size();
  out.reserve(total);
  for (auto& b : batches)
    for (auto& e : b->elements) {
      e.order = static_cast<int>(out.size());
      out.push_back(e);
    }
  return out;
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() {
  std::vector<Canvas*> out;
  for (auto& b : Gather(RootCanvases(), false)) out.push_back(b->canvas);
  return out;
}

void CanvasSystem::ForceUpdateCanvases() { Gather(RootCanvases(), false); }

}  // namespace engine::ui
