#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr std::uint8_t kLayout = static_cast<std::uint8_t>(CanvasChange::Layout);
constexpr std::uint8_t kStructure = static_cast<std::uint8_t>(CanvasChange::Structure);

// A transform's local placement. Compared value by value straight from the transform: a
// copy compared as bytes stalls on the partial stores that built it.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  static Pose Of(const Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }
  bool Matches(const Transform& t) const {
    return t.localPosition() == position && t.localRotation() == rotation && t.localScale() == scale;
  }
};

Rect Bounds(const std::array<Vec3, 4>& c) {
  Vec2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return Rect::MinMax(lo, hi);
}

CanvasGroupState ApplyGroups(const RectTransform* rt, const CanvasGroupState& parent) {
  if (!rt || rt->canvasGroups().empty()) return parent;
  CanvasGroupState own;
  bool ignoreParents = false;
  for (const CanvasGroup* g : rt->canvasGroups()) {
    if (!g->enabled()) continue;
    own.alpha *= g->alpha();
    own.interactable = own.interactable && g->interactable();
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts();
    ignoreParents |= g->ignoreParentGroups();
  }
  if (ignoreParents) return own;
  return {own.alpha * parent.alpha, own.interactable && parent.interactable,
          own.blocksRaycasts && parent.blocksRaycasts};
}

bool SameGroups(const CanvasGroupState& a, const CanvasGroupState& b) {
  return a.alpha == b.alpha && a.interactable == b.interactable && a.blocksRaycasts == b.blocksRaycasts;
}

// One object of a tree, in draw order (parents before children, earlier siblings first):
// what the per-frame comparison reads, kept to one cache line.
struct Node {
  SceneObject* obj = nullptr;
  int end = 0;  // one past the last node of its subtree
  std::uint32_t childCount = 0;
  bool active = false;  // active in hierarchy when flattened
  bool walked = false;  // active and not under a switched-off canvas: its children are nodes
  bool plain = false;   // no rectangle: nothing reports its destruction, so its handle is read
  Pose pose{};          // after the last layout
};

// The rest of a node: what layout and drawing work out.
struct NodeState {
  Handle<SceneObject> object;  // read for plain nodes only
  RectTransform* rt = nullptr;
  int parent = -1;
  int batch = -1;
  // Laid out: what a node hands down to its children.
  bool hasRect = false;
  Vec2 size{0}, pivot{0};
  // Emitted.
  Mat4 world{1};
  CanvasGroupState groups;
  std::optional<Rect> clip;
};

}  // namespace

struct CanvasSystem::Batch {
  Canvas* canvas = nullptr;
  bool worldSpace = false;
  int sortingOrder = 0;
  std::vector<CanvasElement> elements;
  std::size_t offset = 0, listed = 0;  // where its elements sit in the whole list
};

// A root canvas reports its own going (CanvasesChanged), so the tree holds it by pointer;
// the roots are looked at again before a tree is read.
struct CanvasSystem::Tree {
  // What the per-frame comparison reads first, together.
  std::shared_ptr<CanvasMark> mark = std::make_shared<CanvasMark>();
  std::vector<Node> nodes;
  SceneObject* rootParent = nullptr;  // at the last layout
  Handle<RectTransform> parentRect;   // of the root's parent object, when it has one
  bool built = false;
  bool isOverlay = true;
  bool lookDirty = true;
  Canvas* root = nullptr;
  std::size_t slot = 0;  // index in trees_ while the roots are looked at again
  Handle<CanvasScaler> scaler;
  std::vector<NodeState> states;  // beside nodes, index for index
  std::vector<Batch> batches;
  std::vector<Canvas*> nested;  // canvases below the root
  // The root's surroundings at the last layout.
  Vec2 screen{0};
  float scale = 0;
  Mat4 parentWorld{1};
  Vec2 parentSize{0}, parentPivot{0};
  // The root's surroundings at the last emission.
  Mat4 emittedParentWorld{1};
  CanvasGroupState parentGroups;
  unsigned groupEpoch = 0;

  ~Tree() {
    mark->live = false;
    if (root) root->tree_ = nullptr;
  }
  Canvas* canvas() const { return root; }

  float RootScale(Vec2 screenSize) const {
    if (CanvasScaler* s = scaler.get(); s && s->enabled()) return s->ComputeScaleFactor(screenSize);
    return canvas()->scaleFactor_;
  }

  void Prefetch(int stage) const {
    if (stage == 0) {
      __builtin_prefetch(mark.get());
      __builtin_prefetch(nodes.data());
      return;
    }
    const std::size_t n = std::min<std::size_t>(nodes.size(), 4);
    for (std::size_t i = 0; i < n; ++i) {
      const char* o = reinterpret_cast<const char*>(nodes[i].obj);
      __builtin_prefetch(o + 64);
      __builtin_prefetch(o + 128);
    }
  }

  // What changed since the last layout, as CanvasChange bits.
  std::uint8_t Compare(const ScreenState& screenState) {
    std::uint8_t changes = mark->changes;
    if (!built || (changes & kStructure)) return kStructure;
    if (nodes[0].obj->parent() != rootParent) return kStructure;
    if (rootParent && parentRect.get() != nullptr) {
      RectTransform* prt = parentRect.get();
      if (prt->size() != parentSize || prt->pivot() != parentPivot) changes |= kLayout;
    }
    if (isOverlay) {
      Vec2 s = screenState.size();
      if (s != screen || RootScale(s) != scale) changes |= kLayout;
      if (rootParent && rootParent->transform().localToWorldMatrix() != parentWorld) changes |= kLayout;
    }
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Node& n = nodes[i];
      if (n.plain && !states[i].object) return kStructure;
      const SceneObject* o = n.obj;
      if (o->activeInHierarchy() != n.active) return kStructure;
      if (!n.walked) continue;
      const auto& children = o->children();
      if (children.size() != n.childCount) return kStructure;
      std::size_t j = i + 1;
      for (const auto& ch : children) {
        if (nodes[j].obj != ch.get()) return kStructure;
        j = static_cast<std::size_t>(nodes[j].end);
      }
      if (!n.pose.Matches(o->transform())) changes |= kLayout;
    }
    return changes;
  }

  void Flatten() {
    mark->live = false;
    mark = std::make_shared<CanvasMark>();
    nodes.clear();
    states.clear();
    batches.clear();
    nested.clear();
    SceneObject& top = root->gameObject();
    isOverlay = root->renderMode_ == RenderMode::ScreenSpaceOverlay;
    rootParent = top.parent();
    scaler = top.GetComponent<CanvasScaler>();
    parentRect = rootParent ? rootParent->GetComponent<RectTransform>() : nullptr;
    Add(top, -1, -1);
    built = true;
  }

  void Add(SceneObject& o, int parent, int batch) {
    const std::size_t index = nodes.size();
    nodes.emplace_back();
    states.emplace_back();
    Node& n = nodes.back();
    NodeState& st = states.back();
    n.obj = &o;
    st.parent = parent;
    st.rt = o.GetComponent<RectTransform>();
    n.plain = !st.rt;
    if (n.plain)
      st.object = &o;
    else
      st.rt->mark_ = mark;
    n.active = o.activeInHierarchy();
    Canvas* c = st.rt ? st.rt->canvas() : nullptr;
    n.walked = n.active && !(c && !c->enabled());
    if (n.walked && c) {
      if (parent >= 0) nested.push_back(c);
      if (batch < 0 || c->overrideSorting_) {
        batches.push_back({c, !isOverlay, c->sortingOrder_, {}, 0, 0});
        batch = static_cast<int>(batches.size()) - 1;
      }
    }
    st.batch = batch;
    if (n.walked) {
      n.childCount = static_cast<std::uint32_t>(o.children().size());
      for (const auto& ch : o.children()) Add(*ch, static_cast<int>(index), batch);
    }
    nodes[index].end = static_cast<int>(nodes.size());
  }

  // Lays out each rectangle once from its parent's, as a walk down from the root would.
  void Layout(const ScreenState& screenState) {
    bool parentHasRect = false;
    Vec2 psize(0), ppivot(0);
    if (RectTransform* prt = parentRect.get()) {
      prt->SyncChain();
      parentHasRect = true;
      psize = parentSize = prt->size();
      ppivot = parentPivot = prt->pivot();
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      Node& n = nodes[i];
      NodeState& st = states[i];
      if (!n.walked) continue;
      if (st.parent >= 0) {
        const NodeState& p = states[static_cast<std::size_t>(st.parent)];
        parentHasRect = p.hasRect;
        psize = p.size;
        ppivot = p.pivot;
      }
      if (RectTransform* rt = st.rt) {
        if (parentHasRect)
          rt->SyncInParent(psize, ppivot);
        else
          rt->Sync();
        st.hasRect = true;
        st.size = parentHasRect ? rt->SizeInParent(psize) : rt->size();
        st.pivot = rt->pivot();
      } else {
        st.hasRect = false;
      }
      n.pose = Pose::Of(n.obj->transform());
    }
    screen = screenState.size();
    scale = RootScale(screen);
    parentWorld = rootParent ? rootParent->transform().localToWorldMatrix() : Mat4(1);
  }

  // Whether the root's surroundings changed what its elements look like since they were built.
  bool SurroundingsChanged() {
    if (!rootParent) return false;
    bool changed = false;
    Mat4 m = rootParent->transform().localToWorldMatrix();
    if (m != emittedParentWorld) changed = true;
    if (groupEpoch != CanvasGroup::epoch()) {
      groupEpoch = CanvasGroup::epoch();
      CanvasGroupState g{CanvasGroup::CombinedAlpha(*rootParent),
                         CanvasGroup::CombinedInteractable(*rootParent),
                         CanvasGroup::CombinedBlocksRaycasts(*rootParent)};
      if (!SameGroups(g, parentGroups)) changed = true;
    }
    return changed;
  }

  void Emit() {
    for (Batch& b : batches) b.elements.clear();
    Mat4 top(1);
    CanvasGroupState groups;
    if (rootParent) {
      top = emittedParentWorld = rootParent->transform().localToWorldMatrix();
      groupEpoch = CanvasGroup::epoch();
      groups = parentGroups = {CanvasGroup::CombinedAlpha(*rootParent),
                               CanvasGroup::CombinedInteractable(*rootParent),
                               CanvasGroup::CombinedBlocksRaycasts(*rootParent)};
    }
    std::optional<Rect> clip;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i].walked) continue;
      NodeState& st = states[i];
      if (st.parent >= 0) {
        const NodeState& p = states[static_cast<std::size_t>(st.parent)];
        top = p.world;
        groups = p.groups;
        clip = p.clip;
      }
      st.world = top * nodes[i].obj->transform().localMatrix();
      st.groups = ApplyGroups(st.rt, groups);
      st.clip = clip;
      if (st.rt && st.batch >= 0) EmitNode(st);
    }
    lookDirty = false;
  }

  void EmitNode(NodeState& n) {
    Batch& batch = batches[static_cast<std::size_t>(n.batch)];
    const RectTransform& rt = *n.rt;
    std::array<Vec3, 4> corners;
    Vec2 lo = -n.pivot * n.size, hi = lo + n.size;
    const Vec3 local[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(n.world * Vec4(local[i], 1));
    Rect bounds = Bounds(corners);
    bool mask = rt.mask() && rt.mask()->enabled();
    if (mask && !batch.worldSpace) n.clip = n.clip ? n.clip->Intersect(bounds) : bounds;
    for (Graphic* g : rt.graphics()) {
      if (!g->enabled()) continue;
      CanvasElement e;
      e.graphic = g;
      e.canvas = batch.canvas;
      e.worldSpace = batch.worldSpace;
      e.sortingOrder = batch.sortingOrder;
      e.corners = corners;
      e.bounds = bounds;
      e.color = g->ComposeColor(n.groups.alpha);
      e.clipped = n.clip.has_value();
      if (n.clip) e.clipRect = *n.clip;
      e.raycastTarget = g->raycastTarget() && n.groups.blocksRaycasts;
      batch.elements.push_back(e);
    }
  }
};

// Called once by each canvas, when it wakes.
void CanvasSystem::Register(Canvas* canvas) {
  canvases_.emplace_back(canvas);
  rootsDirty_ = true;
}

CanvasSystem::CanvasSystem(World& world) : world_(world), screen_(ScreenOf(world)) {
  hook_ = world_.lateHook.Add([this] { ForceUpdateCanvases(); });
}

CanvasSystem::~CanvasSystem() { world_.lateHook.Remove(hook_); }

// Root canvases keep their trees; new roots get a tree, canvases that stopped being roots lose theirs.
void CanvasSystem::FindRoots() {
  rootsDirty_ = false;
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
  // A root canvas points at its tree, so its tree is found without a table of all of them.
  std::vector<std::unique_ptr<Tree>> old = std::move(trees_);
  trees_.clear();
  for (std::size_t i = 0; i < old.size(); ++i) old[i]->slot = i;
  for (auto& h : canvases_) {
    Canvas* c = h.get();
    if (!c->enabled() || !c->gameObject().activeInHierarchy() || !c->isRootCanvas()) continue;
    if (auto* t = static_cast<Tree*>(c->tree_); t && old[t->slot]) {
      trees_.push_back(std::move(old[t->slot]));
      continue;
    }
    trees_.push_back(std::make_unique<Tree>());
    trees_.back()->root = c;
    c->tree_ = trees_.back().get();
  }
  // A canvas that stopped being a root may now lie inside another tree whose rectangles its
  // own tree marked last: that tree looks again once the old marks are gone.
  std::vector<SceneObject*> dropped;
  for (auto& tree : old)
    if (tree && tree->root) dropped.push_back(&tree->root->gameObject());
  old.clear();
  for (SceneObject* o : dropped) RectTransform::MarkChangedAt(*o, CanvasChange::Structure);
  orderDirty_ = true;
}

void CanvasSystem::Forget(Canvas& canvas) {
  rootsDirty_ = true;
  if (auto* tree = static_cast<Tree*>(canvas.tree_)) tree->root = nullptr;
  canvas.tree_ = nullptr;
}

void CanvasSystem::Refresh() {
  // Rebuilding a tree can find that canvases became or stopped being roots; a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    if (rootsDirty_) FindRoots();
    for (std::size_t k = 0; k < trees_.size(); ++k) {
      auto& t = trees_[k];
      if (!t->root) {
        rootsDirty_ = true;
        continue;
      }
      // Many small trees (a label each) are bound by memory: fetch ahead what the next one reads.
      if (k + 2 < trees_.size()) trees_[k + 2]->Prefetch(0);
      if (k + 1 < trees_.size()) trees_[k + 1]->Prefetch(1);
      std::uint8_t changes = t->Compare(screen_);
      if (changes & kStructure) {
        std::vector<Canvas*> before = std::move(t->nested);
        t->Flatten();
        if (before != t->nested) rootsDirty_ = true;
        orderDirty_ = true;
        ++stats_.rebuilt;
      }
      if (changes & (kStructure | kLayout)) {
        t->Layout(screen_);
        ++stats_.laidOut;
      }
      if (changes) t->lookDirty = true;
      t->mark->changes = 0;
    }
    if (!rootsDirty_) return;
  }
}

void CanvasSystem::SortBatches() {
  orderDirty_ = false;
  listDirty_ = true;
  sorted_.clear();
  for (auto& t : trees_)
    for (Batch& b : t->batches) sorted_.push_back(&b);
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Batch* a, const Batch* b) {
    if (a->worldSpace != b->worldSpace) return a->worldSpace;
    return a->sortingOrder < b->sortingOrder;
  });
}

void CanvasSystem::List() {
  elements_.clear();
  for (Batch* b : sorted_) {
    b->offset = elements_.size();
    b->listed = b->elements.size();
    elements_.insert(elements_.end(), b->elements.begin(), b->elements.end());
  }
  for (std::size_t i = 0; i < elements_.size(); ++i) elements_[i].order = static_cast<int>(i);
  listDirty_ = false;
  ++stats_.listed;
}

const std::vector<CanvasElement>& CanvasSystem::Collect() {
  Refresh();
  if (orderDirty_) SortBatches();
  bool relist = listDirty_;
  for (auto& t : trees_) {
    if (!t->lookDirty && !t->SurroundingsChanged()) continue;
    t->Emit();
    ++stats_.emitted;
    for (Batch& b : t->batches) {
      if (relist || b.elements.size() != b.listed) {
        relist = true;
        break;
      }
      for (std::size_t i = 0; i < b.listed; ++i) {
        CanvasElement& slot = elements_[b.offset + i];
        slot = b.elements[i];
        slot.order = static_cast<int>(b.offset + i);
      }
    }
  }
  if (relist) List();
  return elements_;
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() {
  Refresh();
  if (orderDirty_) SortBatches();
  std::vector<Canvas*> out;
  out.reserve(sorted_.size());
  for (Batch* b : sorted_) out.push_back(b->canvas);
  return out;
}

void CanvasSystem::ForceUpdateCanvases() { Refresh(); }

}  // namespace engine::ui
