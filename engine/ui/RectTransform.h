#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/CachedComponent.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class DrawList;
class GameObject;
class Graphic;
class GraphicRaycaster;
class RectMask;

// The transform of an interface element: a rectangle placed in its parent's rectangle.
//
// Interface space: world positions of interface elements are screen pixels, origin at the
// bottom-left corner of the screen. A root canvas (a canvas at the top of an interface tree:
// its parent, if any, is no interface object) covers the device screen: its rectangle is the
// screen size divided by the canvas's scale factor (CanvasScaler: reference units to pixels),
// centred on the screen and scaled up by that factor.
//
// Anchors are fractions of the parent's rectangle (both at its centre by default). The size is
// the anchors' span of the parent plus `sizeDelta`; the anchored position is where the pivot
// sits, measured from the anchor reference point (the point of the anchor span at the pivot's
// fractions). Changing the anchors, the pivot or the parent's size keeps the anchored position
// and moves the element.
//
// `localPosition` stays the pivot's place in the parent's space (origin at the parent's pivot),
// which Transform's views read. The interface brings it in line with the anchored position
// (lays the element out) at the end of every frame, while routing touches and reading the
// screen, on every RectTransform setter and on Canvas::ForceUpdateCanvases(); the reads below
// are current at any time. A new element starts at its anchor reference point (anchored
// position 0); moved to another parent, it keeps its local position.
//
// Layout is incremental: a change of the anchors, the pivot or the size, a new parent or an
// activation marks the element (and the path above it), and the layout pass visits only marked
// paths, redoing an element's children only when its rectangle changed. Each element keeps its
// rectangle from the last pass; reads use it while nothing on the way up is marked.
class RectTransform final : public Transform {
public:
    RectTransform() : Transform(RectKind{}) {}

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

    // The interface transform of an object; null when it was made with a plain transform.
    static RectTransform* Of(const GameObject& object) {
        Transform& transform = object.transform();
        return transform.IsRect() ? static_cast<RectTransform*>(&transform) : nullptr;
    }
    static RectTransform* Of(const Component& component) { return Of(component.gameObject()); }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    // The rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    // Sets sizeDelta so that the rectangle has this size under the current anchors.
    void SetSize(Vector2 size);
    // Covers the parent's rectangle exactly: anchors on its corners, no margins.
    void FillParent();

    // World placement in interface space, screen pixels. These see the current layout; the
    // same calls through a plain Transform see the last one.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Affine worldMatrix() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // The part of the screen the element covers (the bounding box of its corners).
    Rect screenRect() const;
    // The point of this rectangle's space under a screen point; none when seen edge-on.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The canvas the element draws on: the nearest at or above it.
    Canvas* canvas() const;

    // Lays the element out in its parent now (done when it is made and at each frame end).
    void ForceUpdateRectTransforms() { Layout(); }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class DrawList;
    friend class Graphic;
    friend class GraphicRaycaster;
    friend class RectMask;

    // The interface components on this object, registered from their Awake for quick walks.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        GraphicRaycaster* raycaster = nullptr;
        RectMask* mask = nullptr;
    };

    // An interface component of this object registers from its Awake and leaves on destroy.
    template <class T>
    static void AttachPart(T& part, T* Parts::*slot, const char* kind) {
        if (RectTransform* rect = Of(part))
            rect->parts_.*slot = &part;
        else
            WarnNotInterface(part, kind);
    }
    template <class T>
    static void DetachPart(T& part, T* Parts::*slot) {
        if (RectTransform* rect = Of(part); rect != nullptr && rect->parts_.*slot == &part) {
            rect->parts_.*slot = nullptr;
        }
    }
    static void WarnNotInterface(const Component& part, const char* kind);

    void Change(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
    void MarkLayoutDirty();
    // Nothing on the way up is marked and the root canvas's scale is as it was laid out, so
    // the kept rectangle is current.
    bool LayoutCurrent() const;
    Rect ComputeRect() const;

    RectTransform* rectParent() const;
    // The first canvas on this object (GetComponent), kept between lookups.
    Canvas* CanvasHere() const;
    // The root canvas on this object, when it is one (it is then sized by the screen).
    Canvas* rootCanvasHere() const;
    // The anchor reference point in the parent's space. Inline: the interface walks call it
    // for every element.
    Vector2 ReferencePoint(const Rect& parentRect) const {
        const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
        const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
        return {parentRect.x + fx * parentRect.width, parentRect.y + fy * parentRect.height};
    }
    // The rectangle this element has inside a parent rectangle of that size.
    Rect RectIn(Vector2 parentSize) const {
        const float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
        const float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
        return {-pivot_.x * w, -pivot_.y * h, w, h};
    }
    // How far localPosition moves when laid out against this reference point: with it, so the
    // anchored position stays; not at all after a parent change.
    Vector2 LayoutShift(const Transform* up, Vector2 ref) const {
        if (!laidOut_) return ref;
        return layoutParent_ == up ? ref - layoutReference_ : Vector2{};
    }
    void LayoutIn(const Transform* up, const Rect& parentRect) {
        const Vector2 ref = ReferencePoint(parentRect);
        const Vector2 shift = LayoutShift(up, ref);
        localPosition.x += shift.x;
        localPosition.y += shift.y;
        layoutReference_ = ref;
        layoutParent_ = up;
        laidOut_ = true;
    }
    Vector3 LaidOutLocalPosition() const;
    void Layout();
    // Layout() of an element without an interface parent.
    void LayoutRoot();
    // What rect() reads, and whether it is the kept rectangle.
    struct RectRead {
        bool current = false;
        Rect rect;
    };
    // Lays out the path from the top down to this element, then reads its rectangle as rect()
    // would: each step reads its parent's once instead of walking up again.
    RectRead LayoutChainAndRead();
    // What LayoutChainAndRead() does when nothing that layout reads has changed since it last
    // found the path current: each step shifts by its reference point less itself (no move,
    // yet the same arithmetic), and a root canvas still placed as it drove itself then needs no
    // driving again. False, having changed nothing, when the root canvas needs more than that.
    bool RepeatChainLayout();
    // The root canvas's own transform is as it last drove it, and its screen and scaler are as
    // at the last layout pass: driving it again would change nothing.
    bool DrivenAsBefore() const;
    // The layout pass of a root canvas's tree: what is marked, and below a changed rectangle.
    void UpdateLayout();
    void UpdateChildren(bool parentRectChanged);

    // The rectangle of the last layout pass, and the marks of what changed since. It and the
    // parts come first, next to Transform's placement: a touch reads these of every element.
    Rect rect_;
    Parts parts_;
    bool layoutDirty_ = true;
    bool childDirty_ = false;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    CachedComponent<Canvas> canvasHere_;
    Vector2 layoutReference_;
    // Compared by identity only, never followed.
    const Transform* layoutParent_ = nullptr;
    bool laidOut_ = false;

    // Counts what can make a layout come out otherwise: every mark, every layout pass, every
    // element laid out against a rectangle no pass keeps. A world move whose path was current
    // when laid out, with nothing counted since, repeats that layout cheaply.
    static std::uint64_t layoutChanges_;
    std::uint64_t pathLaidOutAt_ = 0;  // layoutChanges_ then; 0: not current
    // A root canvas's placement as it last drove itself while its scale was current.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Placement driven_;
    bool drivenKnown_ = false;
};

}  // namespace engine
