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
// on the screen and what its canvas groups, masks and canvas make of it. Building it and
// finding what a point hits first bring the layout up to date (Canvas::ForceUpdateCanvases),
// then read the rectangles it keeps. Touch routing and the screen reader read it; it holds raw
// pointers, so it is good only until the scene changes. A list kept and used again allocates
// nothing once its buffers have grown.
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

    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void Build(const std::vector<Canvas*>& canvases);
    const std::vector<Element>& elements() const { return elements_; }
    // The topmost element that takes touches under a screen point; null when none does.
    const Element* Hit(Vector2 point) const;

    // The same answer as Build and Hit, found walking from the top down and stopping at the
    // first hit.
    Graphic* TopmostAt(const std::vector<Canvas*>& canvases, Vector2 point);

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
    };
    // The buffers of the last list dropped, which the next list made takes over: the screen
    // reader makes a list for every answer, and each would grow its own buffers again.
    struct Buffers {
        std::vector<Element> elements;
        std::vector<Layer> layers;
    };
    static Buffers& Spare();

    // The drawing layers bottom to top, into layers_.
    void SortLayers(const std::vector<Canvas*>& canvases);
    // The state of a canvas's element, entered from the top of its tree; false when nothing
    // there draws.
    static bool Start(const RectTransform& node, State& state);
    // The child as drawn in its parent's layer; null when it draws nothing there.
    static RectTransform* InLayer(const GameObject& child);
    // The node's placement on the screen under its parent's.
    static Affine Placed(const RectTransform& node, const Affine& parentWorld);
    // Where a node draws on the screen, for a node nothing else is worked out for.
    static ScreenMap LeafScreen(const RectTransform& node, const Affine& parentWorld);
    // From the parent's state to the node's.
    static void Enter(const RectTransform& node, State& state);
    static void ApplyParts(const RectTransform& node, State& state);
    void Visit(RectTransform& node, const State& state);
    // What the leaves of one node share for a hit test: the node's placement, worked out once.
    struct Leaves {
        const Affine& world;
        const ScreenMap& screen;
        bool upright;
        Vector2 point;
    };
    static Graphic* HitIn(const RectTransform& node, const State& state, Vector2 point);
    // A leaf's own graphic, if it takes the touch at the point.
    static Graphic* HitLeaf(const RectTransform& leaf, const Leaves& leaves);
    // The leaf's rectangle under the point, for any placement.
    static bool LeafCovers(const RectTransform& leaf, const Affine& parentWorld, Vector2 point);
    // The node's own graphic, if it takes the touch at that point.
    static Graphic* HitOwn(const RectTransform& node, const ScreenMap& screen, bool raycaster,
                           Vector2 point);

    std::vector<Element> elements_;
    std::vector<Layer> layers_;
};

}  // namespace engine
