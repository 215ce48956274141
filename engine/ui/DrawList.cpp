#include "engine/ui/DrawList.h"

#include <algorithm>
#include <typeinfo>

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

// Placed by its position alone: no rotation, no scale.
bool OnlyMoved(const Transform& t) {
    const Quaternion& q = t.localRotation;
    return q.x == 0 && q.y == 0 && q.z == 0 && t.localScale == Vector3::One();
}

// Scene, root and child indices: the order in which a depth-first walk meets the object.
std::vector<std::size_t> HierarchyPath(const GameObject& object) {
    std::vector<std::size_t> path;
    const GameObject* node = &object;
    for (; node->parent() != nullptr; node = node->parent()) {
        path.push_back(node->transform().GetSiblingIndex());
    }
    path.push_back(node->transform().GetSiblingIndex());
    const auto scenes = Engine::Current().Scenes().LoadedScenes();
    const auto scene = std::find(scenes.begin(), scenes.end(), node->scene());
    path.push_back(static_cast<std::size_t>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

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

void DrawList::Enter(RectTransform& node, const RectTransform& parent, const State& outer,
                     State& state) {
    node.LayoutIn(&parent, outer.rect);
    state = outer;
    if (OnlyMoved(node)) {
        state.world.t = outer.world.Apply(node.localPosition);
    } else {
        state.world =
            outer.world * Affine::TRS(node.localPosition, node.localRotation, node.localScale);
    }
    state.rect = node.RectIn(outer.rect.size());
    ApplyParts(node, state);
}

bool DrawList::Start(Canvas& canvas, State& state) {
    std::vector<RectTransform*> chain{canvas.rectTransform()};
    while (RectTransform* up = chain.back()->rectParent()) chain.push_back(up);
    RectTransform& top = *chain.back();
    Canvas* root = top.parts_.canvas;
    if (root == nullptr || !root->isActiveAndEnabled()) return false;  // not under a canvas
    top.Layout();
    state = State{};
    state.world = root->ScreenPlacement();
    state.rect = top.rect();
    ApplyParts(top, state);
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        RectTransform& node = *chain[i - 1];
        if (node.parts_.canvas != nullptr && !node.parts_.canvas->enabled()) return false;
        State inner;
        Enter(node, *chain[i], state, inner);
        state = inner;
    }
    return true;
}

RectTransform* DrawList::InLayer(const GameObject& child) {
    if (!child.activeSelf()) return nullptr;
    Transform& t = child.transform();
    if (typeid(t) != typeid(RectTransform)) return nullptr;
    auto& rect = static_cast<RectTransform&>(t);
    // A disabled canvas draws nothing; an overriding one is a layer of its own.
    if (const Canvas* canvas = rect.parts_.canvas;
        canvas != nullptr && (!canvas->enabled() || canvas->overrideSorting)) {
        return nullptr;
    }
    return &rect;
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
        State inner;
        Enter(*rect, node, state, inner);
        Visit(*rect, inner);
    }
}

Graphic* DrawList::HitIn(RectTransform& node, const State& state, Vector2 point) {
    // Nothing below a group that lets touches by, or outside a clip, can be hit.
    if (!state.blocks || (state.clipped && !state.clip.Contains(point))) return nullptr;
    const auto& children = node.gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        RectTransform* rect = InLayer(**it);
        if (rect == nullptr) continue;
        State inner;
        Enter(*rect, node, state, inner);
        if (Graphic* hit = HitIn(*rect, inner, point)) return hit;
    }
    // The geometry first: it is at hand, the graphic's flags are another object away.
    Graphic* graphic = node.parts_.graphic;
    if (graphic == nullptr || !state.raycaster ||
        !ScreenMap(state.world).Covers(state.rect, point)) {
        return nullptr;
    }
    return graphic->raycastTarget && graphic->isActiveAndEnabled() ? graphic : nullptr;
}

std::vector<DrawList::Layer> DrawList::Layers(const std::vector<Canvas*>& canvases) {
    std::vector<Layer> layers;
    for (Canvas* canvas : canvases) {
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        // One layer per object, even while a replaced canvas waits for its destruction.
        if (canvas->rectTransform()->parts_.canvas != canvas) continue;
        layers.push_back({canvas, canvas->sortingOrder, HierarchyPath(canvas->gameObject())});
    }
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchyPath < b.hierarchyPath;
    });
    return layers;
}

void DrawList::Build(const std::vector<Canvas*>& canvases) {
    elements_.clear();
    for (const Layer& layer : Layers(canvases)) {
        State state;
        if (Start(*layer.canvas, state)) Visit(*layer.canvas->rectTransform(), state);
    }
}

const DrawList::Element* DrawList::Hit(Vector2 point) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->receivesTouches && it->Contains(point)) return &*it;
    }
    return nullptr;
}

Graphic* DrawList::TopmostAt(const std::vector<Canvas*>& canvases, Vector2 point) {
    const std::vector<Layer> layers = Layers(canvases);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        State state;
        if (!Start(*it->canvas, state)) continue;
        if (Graphic* hit = HitIn(*it->canvas->rectTransform(), state, point)) return hit;
    }
    return nullptr;
}

}  // namespace engine
