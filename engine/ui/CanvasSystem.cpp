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
constexpr std::uint8_t kMoved = static_cast<std::uint8_t>(CanvasChange::Moved);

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

// A root canvas reports its own going (Forget, CanvasesChanged), so the tree holds it by
// pointer; the tree goes before anything reads it again.
struct CanvasSystem::Tree {
  // What the comparison reads first, together.
  std::shared_ptr<CanvasMark> mark;
  std::vector<Node> nodes;
  SceneObject* rootParent = nullptr;  // at the last layout
  Handle<RectTransform> parentRect;   // of the root's parent object, when it has one
  bool built = false;
  bool isOverlay = true;
  bool lookDirty = true;
  Canvas* root = nullptr;
  CanvasSystem* system = nullptr;
  std::size_t slot = 0;  // index in trees_
  bool queued = false;   // in the system's list of marked trees
  bool dead = false;     // dropped while queued: skipped, freed once the list was read
  // Looked at every pass: what it depends on reports no change. Overlay canvases and those
  // under a parent's rectangle have their surroundings compared; a tree with objects without
  // a rectangle of their own (which have no listener) has its objects compared too.
  bool watched = false;
  bool hasPlain = false;
  bool inWatchList = false;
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

  Tree(CanvasSystem& owner, Canvas& canvas) : root(&canvas), system(&owner) {
    NewMark();
    canvas.tree_ = this;
  }
  ~Tree() {
    mark->live = false;
    if (root) root->tree_ = nullptr;
  }
  void NewMark() {
    if (mark) mark->live = false;
    mark = std::make_shared<CanvasMark>();
    mark->system = system;
    mark->tree = this;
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
  // withNodes: compare the objects too (something marked the tree, or some have no listener).
  std::uint8_t Compare(const ScreenState& screenState, bool withNodes) {
    std::uint8_t changes = mark->changes & static_cast<std::uint8_t>(~kMoved);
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
    if (!withNodes) return changes;
    ++system->stats_.compared;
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
    NewMark();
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
    hasPlain = false;
    for (const Node& n : nodes) hasPlain = hasPlain || n.plain;
    watched = isOverlay || parentRect.get() != nullptr || hasPlain;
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
    if (n.plain) {
      st.object = &o;
    } else {
      st.rt->mark_ = mark;
      o.transform().SetListener(st.rt);  // its pose, children and active state mark this tree
    }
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

void CanvasMark::Set(std::uint8_t bits) {
  changes |= bits;
  if (live && system) system->Queue(tree);
}

CanvasSystem::CanvasSystem(World& world) : world_(world), screen_(ScreenOf(world)) {
  hook_ = world_.lateHook.Add([this] { ForceUpdateCanvases(); });
}

CanvasSystem::~CanvasSystem() {
  world_.lateHook.Remove(hook_);
  trees_.clear();
}

// Called once by each canvas, when it wakes.
void CanvasSystem::Register(Canvas* canvas) {
  canvas->joined_ = ++joined_;
  CanvasesChanged(*canvas);
}

void CanvasSystem::CanvasesChanged(Canvas& canvas) {
  if (canvas.pending_) return;
  canvas.pending_ = true;
  pending_.emplace_back(&canvas);
}

void CanvasSystem::Queue(void* tree) {
  auto* t = static_cast<Tree*>(tree);
  if (t->queued) return;
  t->queued = true;
  queue_.push_back(t);
}

void CanvasSystem::Watch(Tree& t) {
  if (t.watched == t.inWatchList) return;
  t.inWatchList = t.watched;
  if (t.watched)
    watched_.push_back(&t);
  else
    std::erase(watched_, &t);
}

// A new root canvas's tree goes where its canvas joined, so ties in sorting keep that order.
void CanvasSystem::AddTree(Canvas& canvas) {
  auto tree = std::make_unique<Tree>(*this, canvas);
  Tree* t = tree.get();
  Queue(t);  // never built: flattened in this pass
  // Mostly the newest canvas: it goes last, gaps or not.
  auto last = std::find_if(trees_.rbegin(), trees_.rend(), [](const std::unique_ptr<Tree>& x) { return x != nullptr; });
  if (last == trees_.rend() || (*last)->root->joined_ < canvas.joined_) {
    t->slot = trees_.size();
    trees_.push_back(std::move(tree));
    return;
  }
  if (gaps_ > 0) CloseGaps();
  auto at = std::upper_bound(trees_.begin(), trees_.end(), canvas.joined_,
                             [](unsigned long joined, const std::unique_ptr<Tree>& x) { return joined < x->root->joined_; });
  at = trees_.insert(at, std::move(tree));
  for (auto it = at; it != trees_.end(); ++it) (*it)->slot = static_cast<std::size_t>(it - trees_.begin());
}

// The tree may still be on the list of marked trees (a level torn down marks every label as it
// goes): it waits, dead, until that list was read, instead of being looked for in it.
void CanvasSystem::DropTree(Tree& t) {
  for (Canvas* c : t.nested) CanvasesChanged(*c);  // they may be roots now
  if (t.inWatchList) std::erase(watched_, &t);
  t.mark->live = false;
  if (t.root) t.root->tree_ = nullptr;
  t.root = nullptr;
  t.dead = true;
  if (t.queued)
    dropped_.push_back(std::move(trees_[t.slot]));
  else
    trees_[t.slot].reset();
  ++gaps_;
}

void CanvasSystem::FreeDropped() {
  std::erase_if(queue_, [](const Tree* t) { return t->dead; });
  dropped_.clear();
}

void CanvasSystem::CloseGaps() {
  std::erase(trees_, nullptr);
  for (std::size_t i = 0; i < trees_.size(); ++i) trees_[i]->slot = i;
  gaps_ = 0;
}

// Only the canvases that woke, went, or were switched on or off are looked at: a root canvas
// gets its tree, a canvas that stopped being one loses it.
void CanvasSystem::SettleRoots() {
  if (pending_.empty()) return;
  std::vector<Handle<Canvas>> pending = std::move(pending_);
  pending_.clear();
  std::vector<SceneObject*> dropped;
  for (auto& h : pending) {
    Canvas* c = h.get();
    if (!c) continue;
    c->pending_ = false;
    const bool root = c->enabled() && c->gameObject().activeInHierarchy() && c->isRootCanvas();
    auto* t = static_cast<Tree*>(c->tree_);
    if (root && !t) {
      AddTree(*c);
    } else if (!root && t) {
      dropped.push_back(&c->gameObject());
      DropTree(*t);
    }
  }
  if (gaps_ * 2 >= trees_.size() && gaps_ > 0) CloseGaps();
  // A canvas that stopped being a root may now lie inside another tree whose rectangles its
  // own tree marked last: that tree looks again once the old marks are gone.
  for (SceneObject* o : dropped) RectTransform::MarkChangedAt(*o, CanvasChange::Structure);
  orderDirty_ = true;
}

void CanvasSystem::Forget(Canvas& canvas) {
  if (auto* tree = static_cast<Tree*>(canvas.tree_)) {
    tree->root = nullptr;
    canvas.tree_ = nullptr;
    DropTree(*tree);
    orderDirty_ = true;
  }
  canvas.tree_ = nullptr;
}

void CanvasSystem::Refresh() {
  // Rebuilding a tree can find that canvases became or stopped being roots; a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    SettleRoots();
    // Only the trees something marked since their last pass, and the watched ones, in the
    // order they joined.
    work_.swap(queue_);
    queue_.clear();
    for (Tree* t : watched_)
      if (!t->queued) {
        t->queued = true;
        work_.push_back(t);
      }
    if (work_.size() > 1)
      std::sort(work_.begin(), work_.end(), [](const Tree* a, const Tree* b) { return a->slot < b->slot; });
    for (std::size_t k = 0; k < work_.size(); ++k) {
      Tree* t = work_[k];
      if (t->dead) continue;
      // Many small trees (a label each) are bound by memory: fetch ahead what the next one reads.
      if (k + 2 < work_.size()) work_[k + 2]->Prefetch(0);
      if (k + 1 < work_.size()) work_[k + 1]->Prefetch(1);
      std::uint8_t changes = t->Compare(screen_, t->hasPlain || (t->mark->changes & kMoved) != 0);
      if (changes & kStructure) {
        std::vector<Canvas*> before = std::move(t->nested);
        t->Flatten();
        Watch(*t);
        if (before != t->nested) {
          // Canvases that came into this tree or left it may have become or stopped being roots.
          for (Canvas* c : before) CanvasesChanged(*c);
          for (Canvas* c : t->nested) CanvasesChanged(*c);
        }
        orderDirty_ = true;
        ++stats_.rebuilt;
      }
      if (changes & (kStructure | kLayout)) {
        t->Layout(screen_);
        ++stats_.laidOut;
      }
      if (changes) t->lookDirty = true;
      t->mark->changes = 0;
      t->queued = false;
    }
    work_.clear();
    if (!dropped_.empty()) FreeDropped();
    if (pending_.empty()) return;
  }
}

void CanvasSystem::SortBatches() {
  orderDirty_ = false;
  listDirty_ = true;
  sorted_.clear();
  for (auto& t : trees_)
    if (t)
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
    if (!t) continue;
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
