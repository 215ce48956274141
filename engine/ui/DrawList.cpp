#include "engine/ui/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Rect Bounds(const ScreenMap& map, const Rect& local) {
    const Vector2 a = map.Apply(local.min());
    const Vector2 b = map.Apply({local.xMin(), local.yMax()});
    const Vector2 c = map.Apply(local.max());
    const Vector2 d = map.Apply({local.xMax(), local.yMin()});
    return Rect::MinMax({std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                        {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})});
}

// Where a placement puts a point of its own space on the screen: the screen rows of Apply.
Vector2 ScreenPoint(const Affine& world, const Vector3& p) {
    const auto& m = world.m;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + world.t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + world.t.y};
}

// Placed by its position alone: no rotation, no scale. Asked of every element a touch passes,
// so read from the bits: a float equals 0 when all its bits but the sign are clear (NaN never
// does), and 1 only as one bit pattern.
bool OnlyMoved(const Transform& t) {
    constexpr auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    constexpr std::uint32_t one = bits(1.0f);
    const Quaternion& q = t.localRotation;
    const Vector3& s = t.localScale;
    return (((bits(q.x) | bits(q.y) | bits(q.z)) << 1) | (bits(s.x) ^ one) | (bits(s.y) ^ one) |
            (bits(s.z) ^ one)) == 0;
}

std::size_t Depth(const GameObject* object) {
    std::size_t depth = 0;
    for (; object->parent() != nullptr; object = object->parent()) ++depth;
    return depth;
}

std::size_t SceneOrder(const Scene* scene) {
    const auto scenes = Engine::Current().Scenes().LoadedScenes();
    return static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), scene) -
                                    scenes.begin());
}

// Whether a depth-first walk of the loaded scenes (scene by scene, roots and children in
// order) meets `a` before `b`.
bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    const std::size_t depthA = Depth(a);
    const std::size_t depthB = Depth(b);
    for (std::size_t d = depthA; d > depthB; --d) a = a->parent();
    for (std::size_t d = depthB; d > depthA; --d) b = b->parent();
    // One is at or above the other: the one above comes first.
    if (a == b) return depthA < depthB;
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    if (a->parent() == nullptr && a->scene() != b->scene()) {
        return SceneOrder(a->scene()) < SceneOrder(b->scene());
    }
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
}

}  // namespace

DrawList::Buffers& DrawList::Spare() {
    // Never destroyed, so a list dropped late in the process's exit still finds it.
    static Buffers& spare = *new Buffers;
    return spare;
}

DrawList::DrawList() {
    Buffers& spare = Spare();
    elements_.swap(spare.elements);
    layers_.swap(spare.layers);
}

DrawList::~DrawList() {
    Buffers& spare = Spare();
    if (elements_.capacity() > spare.elements.capacity()) {
        elements_.clear();
        elements_.swap(spare.elements);
    }
    if (layers_.capacity() > spare.layers.capacity()) {
        layers_.clear();
        layers_.swap(spare.layers);
    }
}

bool DrawList::Element::Contains(Vector2 point) const {
    return (!clipped || clip.Contains(point)) && screen.Covers(local, point);
}

Rect DrawList::Element::ScreenBounds() const {
    return Bounds(screen, local);
}

Vector2 DrawList::Element::ScreenCenter() const {
    return screen.Apply(local.center());
}

void DrawList::ApplyParts(const RectTransform& node, State& state) {
    const RectTransform::Parts& parts = node.parts_;
    if (const CanvasGroup* group = parts.group; group != nullptr && group->isActiveAndEnabled()) {
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    if (parts.canvas != nullptr && parts.canvas->isActiveAndEnabled()) {
        state.raycaster = parts.raycaster != nullptr && parts.raycaster->isActiveAndEnabled();
    }
    if (parts.mask != nullptr && parts.mask->isActiveAndEnabled()) {
        const Rect bounds = Bounds(ScreenMap(state.world), state.rect);
        state.clip = state.clipped ? Rect::Intersection(state.clip, bounds) : bounds;
        state.clipped = true;
    }
}

Affine DrawList::Placed(const RectTransform& node, const Affine& parentWorld) {
    if (!OnlyMoved(node)) {
        return parentWorld * Affine::TRS(node.localPosition, node.localRotation, node.localScale);
    }
    Affine world = parentWorld;
    world.t = parentWorld.Apply(node.localPosition);
    return world;
}

ScreenMap DrawList::LeafScreen(const RectTransform& node, const Affine& parentWorld) {
    if (!OnlyMoved(node)) return ScreenMap(Placed(node, parentWorld));
    // The parent's map moved to the node's pivot: only the screen rows of the translation.
    ScreenMap screen(parentWorld);
    screen.t = ScreenPoint(parentWorld, node.localPosition);
    return screen;
}

bool DrawList::LeafCovers(const RectTransform& leaf, const Affine& parentWorld, Vector2 point) {
    return LeafScreen(leaf, parentWorld).Covers(leaf.rect_, point);
}

inline Graphic* DrawList::HitLeaf(const RectTransform& leaf, const Leaves& leaves) {
    Graphic* graphic = leaf.parts_.graphic;
    if (graphic == nullptr) return nullptr;
    bool covered = false;
    if (leaves.upright && OnlyMoved(leaf)) {
        // The parent's upright map moved to the leaf's pivot, as LeafScreen would make it.
        ScreenMap screen = leaves.screen;
        screen.t = ScreenPoint(leaves.world, leaf.localPosition);
        covered = screen.CoversUpright(leaf.rect_, leaves.point);
    } else {
        covered = LeafCovers(leaf, leaves.world, leaves.point);
    }
    return covered && graphic->raycastTarget && graphic->isActiveAndEnabled() ? graphic : nullptr;
}

void DrawList::Enter(const RectTransform& node, State& state) {
    state.world = Placed(node, state.world);
    state.rect = node.rect_;
    ApplyParts(node, state);
}

bool DrawList::Start(const RectTransform& node, State& state) {
    // Entered from the top of the tree down.
    if (const RectTransform* up = node.rectParent()) {
        if (!Start(*up, state)) return false;
        if (node.parts_.canvas != nullptr && !node.parts_.canvas->enabled()) return false;
        Enter(node, state);
        return true;
    }
    const Canvas* root = node.parts_.canvas;
    if (root == nullptr || !root->isActiveAndEnabled()) return false;  // not under a canvas
    state = State{};
    state.world = root->ScreenPlacement();
    state.rect = node.rect_;
    ApplyParts(node, state);
    return true;
}

RectTransform* DrawList::InLayer(const GameObject& child) {
    if (!child.activeSelf()) return nullptr;
    RectTransform* rect = RectTransform::Of(child);
    if (rect == nullptr) return nullptr;
    // A disabled canvas draws nothing; an overriding one is a layer of its own.
    if (const Canvas* canvas = rect->parts_.canvas;
        canvas != nullptr && (!canvas->enabled() || canvas->overrideSorting)) {
        return nullptr;
    }
    return rect;
}

void DrawList::Visit(RectTransform& node, const State& state) {
    if (Graphic* graphic = node.parts_.graphic;
        graphic != nullptr && graphic->isActiveAndEnabled()) {
        Element& e = elements_.emplace_back();
        e.graphic = graphic;
        e.rect = &node;
        e.screen = ScreenMap(state.world);
        e.local = state.rect;
        e.alpha = state.alpha;
        e.interactable = state.interactable;
        e.receivesTouches = state.raycaster && state.blocks && graphic->raycastTarget;
        e.clipped = state.clipped;
        e.clip = state.clip;
    }
    for (const auto& child : node.gameObject().children()) {
        RectTransform* rect = InLayer(*child);
        if (rect == nullptr) continue;
        State inner = state;
        Enter(*rect, inner);
        Visit(*rect, inner);
    }
}

Graphic* DrawList::HitOwn(const RectTransform& node, const ScreenMap& screen, bool raycaster,
                          Vector2 point) {
    // The geometry first: it is at hand, the graphic's flags are another object away.
    Graphic* graphic = node.parts_.graphic;
    if (graphic == nullptr || !raycaster || !screen.Covers(node.rect_, point)) return nullptr;
    return graphic->raycastTarget && graphic->isActiveAndEnabled() ? graphic : nullptr;
}

Graphic* DrawList::HitIn(const RectTransform& node, const State& state, Vector2 point) {
    // Nothing below a group that lets touches by, or outside a clip, can be hit.
    if (!state.blocks || (state.clipped && !state.clip.Contains(point))) return nullptr;
    const ScreenMap screen(state.world);
    const Leaves leaves{state.world, screen, screen.Upright(), point};
    // Held apart from the state, which the calls below could change as far as the compiler
    // knows, so the leaves' loop keeps it at hand.
    const bool raycaster = state.raycaster;
    const auto& children = node.gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Asked of every element a touch passes: the flags are combined without a branch each.
        const GameObject& child = **it;
        const Transform& transform = child.transform();
        const bool active = child.activeSelf();
        const bool interface = transform.IsRect();
        if (!(active & interface)) continue;
        const auto& rect = static_cast<const RectTransform&>(transform);
        const RectTransform::Parts& parts = rect.parts_;
        const bool childless = child.children().empty();
        Graphic* hit = nullptr;
        if (childless & (parts.group == nullptr) & (parts.canvas == nullptr) &
            (parts.mask == nullptr)) {
            // A leaf that changes nothing of the state: only its own graphic, tested in place,
            // and only under a touch receiver.
            if (raycaster) hit = HitLeaf(rect, leaves);
        } else {
            if (InLayer(child) == nullptr) continue;
            State inner = state;
            Enter(rect, inner);
            hit = HitIn(rect, inner, point);
        }
        if (hit != nullptr) return hit;
    }
    return HitOwn(node, screen, state.raycaster, point);
}

void DrawList::SortLayers(const std::vector<Canvas*>& canvases) {
    Canvas::ForceUpdateCanvases();
    layers_.clear();
    for (Canvas* canvas : canvases) {
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        // One layer per object, even while a replaced canvas waits for its destruction.
        if (canvas->rectTransform()->parts_.canvas != canvas) continue;
        layers_.push_back({canvas, canvas->sortingOrder});
    }
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        if (a.order != b.order) return a.order < b.order;
        return HierarchyBefore(&a.canvas->gameObject(), &b.canvas->gameObject());
    });
}

void DrawList::Build(const std::vector<Canvas*>& canvases) {
    elements_.clear();
    SortLayers(canvases);
    for (const Layer& layer : layers_) {
        State state;
        if (Start(*layer.canvas->rectTransform(), state))
            Visit(*layer.canvas->rectTransform(), state);
    }
}

const DrawList::Element* DrawList::Hit(Vector2 point) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->receivesTouches && it->Contains(point)) return &*it;
    }
    return nullptr;
}

Graphic* DrawList::TopmostAt(const std::vector<Canvas*>& canvases, Vector2 point) {
    SortLayers(canvases);
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        State state;
        if (!Start(*it->canvas->rectTransform(), state)) continue;
        if (Graphic* hit = HitIn(*it->canvas->rectTransform(), state, point)) return hit;
    }
    return nullptr;
}

}  // namespace engine
