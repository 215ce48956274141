#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// The interface as it would be drawn now: every drawn graphic, bottom to top, with its place
// on the screen and what its canvas groups, masks and canvas make of it. Building it lays the
// interface out. Touch routing and the screen reader read it; it holds raw pointers, so it is
// good only until the scene changes.
class DrawList {
public:
    struct Element {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        ScreenMap screen;
        // The graphic's rectangle in its own space.
        Rect local;
        // Product of the enclosing canvas groups' alpha (the graphic's colour not included).
        float alpha = 1;
        // Every enclosing canvas group is interactable.
        bool interactable = true;
        // A raycast target on a canvas with a touch receiver, with no group letting touches by.
        bool receivesTouches = false;
        bool clipped = false;
        Rect clip;

        // On the rectangle and inside the clip.
        bool Contains(Vector2 point) const;
        Rect ScreenBounds() const;
        Vector2 ScreenCenter() const;
    };

    void Build(const std::vector<Canvas*>& canvases);
    const std::vector<Element>& elements() const { return elements_; }
    // The topmost element that takes touches under a screen point; null when none does.
    const Element* Hit(Vector2 point) const;

    // The same answer as Build and Hit, found walking from the top down and stopping at the
    // first hit; it lays out only what it walks.
    static Graphic* TopmostAt(const std::vector<Canvas*>& canvases, Vector2 point);

private:
    struct State {
        Affine world;
        Rect rect;
        float alpha = 1;
        bool interactable = true;
        bool blocks = true;
        bool raycaster = false;
        bool clipped = false;
        Rect clip;
    };
    struct Layer {
        Canvas* canvas;
        int order;
        std::vector<std::size_t> hierarchyPath;
    };

    static std::vector<Layer> Layers(const std::vector<Canvas*>& canvases);
    static bool Start(Canvas& canvas, State& state);
    // The child as drawn in its parent's layer; null when it draws nothing there.
    static RectTransform* InLayer(const GameObject& child);
    static void Enter(RectTransform& node, const RectTransform& parent, const State& outer,
                      State& state);
    static void ApplyParts(const RectTransform& node, State& state);
    void Visit(RectTransform& node, const State& state);
    static Graphic* HitIn(RectTransform& node, const State& state, Vector2 point);

    std::vector<Element> elements_;
};

}  // namespace engine
