/*
 * Lays interface rectangles out inside their parents and answers questions about them between
 * passes. MarkLayoutDirty flags a node and its ancestors; UpdateLayout then follows the flagged
 * branches down and stores each result in rect_. Reads use rect_ while LayoutCurrent holds and
 * otherwise work the answer out from the parents without storing it. Setters of position lay out
 * first, because localPosition is stored with the parent's reference point included. The shared
 * counter layoutChanges_ tells SetPosition whether an earlier layout of its path can be reused.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The position is passed separately because the laid-out one may differ from the stored
// localPosition.
Affine LocalPlacement(Vector3 position, const Transform& t) {
    return Affine::TRS(position, t.localRotation, t.localScale);
}

Affine WorldOf(const Transform& t) {
    // An interface ancestor answers for itself, so its layout is taken into account; plain
    // transforms are multiplied up one by one.
    if (t.IsRect()) return static_cast<const RectTransform&>(t).worldMatrix();
    const Affine local = LocalPlacement(t.localPosition, t);
    const Transform* up = t.parent();
    return up != nullptr ? WorldOf(*up) * local : local;
}

// Bit for bit, as the layout writes them: a -0 or a NaN's bits must come out the same.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Starts at 1 because SetPosition stores 0 for a path that must be laid out again, which then
// matches no count.
std::uint64_t RectTransform::layoutChanges_ = 1;

void RectTransform::WarnNotInterface(const Component& part, const char* kind) {
    Debug::LogWarning(std::string(kind) + " on '" + part.gameObject().name +
                      "' needs an interface object (RectTransform); it has no effect");
}

RectTransform* RectTransform::rectParent() const {
    Transform* up = parent();
    return up != nullptr ? RectTransform::Of(*up) : nullptr;
}

Canvas* RectTransform::CanvasHere() const {
    return canvasHere_.Get(gameObject());
}

Canvas* RectTransform::rootCanvasHere() const {
    // A canvas nested under another rectangle is not a root and gives null here.
    return rectParent() == nullptr ? CanvasHere() : nullptr;
}

void RectTransform::MarkLayoutDirty() {
    ++layoutChanges_;
    layoutDirty_ = true;
    // Stops at the first ancestor already flagged, relying on the earlier call to have flagged
    // those above it, so marking many siblings climbs the tree once.
    for (RectTransform* up = rectParent(); up != nullptr && !up->childDirty_;
         up = up->rectParent()) {
        up->childDirty_ = true;
    }
}

void RectTransform::OnTransformParentChanged() {
    MarkLayoutDirty();
    // A new element starts laid out in its parent's rectangle, so every view of its position
    // agrees from the first moment; a moved one keeps its local position until the next pass.
    if (!laidOut_) Layout();
}

// The stored rectangle counts only if no node from here to the top is dirty and the top has a
// canvas with a current scale. A tree without a canvas is therefore worked out at every read.
bool RectTransform::LayoutCurrent() const {
    const RectTransform* top = this;
    for (const RectTransform* r = this; r != nullptr; r = r->rectParent()) {
        if (r->layoutDirty_) return false;
        top = r;
    }
    const Canvas* root = top->parts_.canvas;
    return root != nullptr && root->ScaleCurrent();
}

Rect RectTransform::ComputeRect() const {
    if (const RectTransform* up = rectParent()) return RectIn(up->rect().size());
    if (const Canvas* root = rootCanvasHere()) {
        const Vector2 size = root->CanvasSize();
        // A root canvas's rectangle is centred on its origin: a size of 800 by 600 starts at
        // (-400, -300).
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    return RectIn({0, 0});
}

Rect RectTransform::rect() const {
    return LayoutCurrent() ? rect_ : ComputeRect();
}

Vector3 RectTransform::LaidOutLocalPosition() const {
    const RectTransform* up = rectParent();
    if (up == nullptr) return localPosition;
    // Adds the shift that layout would make without storing it, so a read leaves the node as it
    // was.
    const Vector2 shift = LayoutShift(up, ReferencePoint(up->rect()));
    return {localPosition.x + shift.x, localPosition.y + shift.y, localPosition.z};
}

void RectTransform::Layout() {
    if (RectTransform* up = rectParent()) {
        const bool current = up->LayoutCurrent();
        // Laid out against a rectangle that no pass keeps: a repeated layout would differ.
        if (!current) ++layoutChanges_;
        LayoutIn(up, current ? up->rect_ : up->ComputeRect());
        return;
    }
    LayoutRoot();
}

void RectTransform::LayoutRoot() {
    if (Canvas* root = CanvasHere()) root->Drive();
    // With no rectangle above, the reference is zero and the anchored position equals the local
    // one.
    layoutReference_ = {};
    layoutParent_ = parent();
    laidOut_ = true;
}

// Lays out the path from the top down to this node and returns its rectangle, with whether that is
// the stored one. Handing the rectangle down spares each level another climb to the root.
RectTransform::RectRead RectTransform::LayoutChainAndRead() {
    RectTransform* up = rectParent();
    if (up == nullptr) {
        LayoutRoot();
        const Canvas* root = parts_.canvas;
        const bool current = !layoutDirty_ && root != nullptr && root->ScaleCurrent();
        // Only a canvas at the very top drives itself from the screen alone.
        drivenKnown_ = current && parent() == nullptr && CanvasHere() == root;
        // Kept so that DrivenAsBefore can tell whether the root has been moved since.
        if (drivenKnown_) driven_ = {localPosition, localRotation, localScale};
        return {current, current ? rect_ : ComputeRect()};
    }
    const RectRead above = up->LayoutChainAndRead();
    LayoutIn(up, above.rect);
    const bool current = above.current && !layoutDirty_;
    return {current, current ? rect_ : RectIn(above.rect.size())};
}

bool RectTransform::RepeatChainLayout() {
    RectTransform* up = rectParent();
    // The root is checked before any position is touched, so a false result leaves the whole path
    // unchanged.
    if (up == nullptr) return DrivenAsBefore();
    if (!up->RepeatChainLayout()) return false;
    // Stands for a layout whose reference has not changed. The difference is 0 for a finite
    // reference, but adding it still turns -0 into 0, and an infinite reference gives NaN, so the
    // sum must not be dropped as useless.
    localPosition.x += layoutReference_.x - layoutReference_.x;
    localPosition.y += layoutReference_.y - layoutReference_.y;
    return true;
}

bool RectTransform::DrivenAsBefore() const {
    const Canvas* root = parts_.canvas;
    return drivenKnown_ && root != nullptr && root->ScaleCurrent() &&
           SameBits(localPosition, driven_.position) && SameBits(localRotation, driven_.rotation) &&
           SameBits(localScale, driven_.scale);
}

void RectTransform::UpdateLayout() {
    Canvas* root = parts_.canvas;
    // A root under a plain object follows that object's placement at every pass.
    if (!layoutDirty_ && !childDirty_ && parent() == nullptr && root != nullptr &&
        root->ScaleCurrent()) {
        return;
    }
    ++layoutChanges_;  // the pass may lay rectangles out anew
    // Comes before ComputeRect, since it drives the root canvas whose size ComputeRect then asks
    // for.
    Layout();
    const Rect now = ComputeRect();
    const bool changed = !(now == rect_);
    rect_ = now;
    layoutDirty_ = false;
    if (root != nullptr) root->MarkLaidOut();
    if (changed || childDirty_) {
        childDirty_ = false;
        UpdateChildren(changed);
    }
}

void RectTransform::UpdateChildren(bool parentRectChanged) {
    for (const auto& child : gameObject().children()) {
        RectTransform* rect = RectTransform::Of(*child);
        // A plain object ends the chain: a rectangle directly under it has no rectParent and is
        // the top of its own tree.
        if (rect == nullptr) continue;
        if (!child->activeSelf()) {
            // Laid out once activated (OnEnable marks it); until then its reads work it out.
            if (parentRectChanged) rect->layoutDirty_ = true;
            rect->childDirty_ = false;
            continue;
        }
        bool changed = false;
        // A child flagged only through childDirty_ is passed through to its descendants without
        // being laid out itself.
        if (parentRectChanged || rect->layoutDirty_) {
            rect->LayoutIn(this, rect_);
            const Rect now = rect->RectIn(rect_.size());
            // A rectangle that comes out the same stops the change from spreading further down
            // this branch.
            changed = !(now == rect->rect_);
            rect->rect_ = now;
            rect->layoutDirty_ = false;
        }
        if (changed || rect->childDirty_) {
            rect->childDirty_ = false;
            rect->UpdateChildren(changed);
        }
    }
}

Vector2 RectTransform::anchoredPosition() const {
    const RectTransform* up = rectParent();
    const Vector2 ref = up != nullptr ? ReferencePoint(up->rect()) : Vector2{};
    return LaidOutLocalPosition().XY() - ref;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Brings layoutReference_ up to date first. With a reference of (100, 0), an anchored position
    // of (20, 5) is stored as (120, 5).
    Layout();
    localPosition.x = position.x + layoutReference_.x;
    localPosition.y = position.y + layoutReference_.y;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    SetAnchoredPosition(position.XY());
    localPosition.z = position.z;
}

void RectTransform::SetSize(Vector2 size) {
    const RectTransform* up = rectParent();
    const Vector2 parentSize = up != nullptr ? up->rect().size() : Vector2{};
    // The anchors already give a share of the parent's size, so only the rest goes into the delta.
    // In a parent 400 wide, a width of 300 needs -100 with anchors 0 and 1, but 300 where both
    // anchors coincide.
    SetSizeDelta({size.x - parentSize.x * (anchorMax_.x - anchorMin_.x),
                  size.y - parentSize.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    // Set last, because it lays out with the anchors and size as they then stand.
    SetAnchoredPosition({0, 0});
}

Affine RectTransform::worldMatrix() const {
    if (const RectTransform* up = rectParent()) {
        return up->worldMatrix() * LocalPlacement(LaidOutLocalPosition(), *this);
    }
    // A root canvas is placed by its canvas; its own local values are not read here.
    if (const Canvas* root = rootCanvasHere()) return root->ScreenPlacement();
    const Affine local = LocalPlacement(localPosition, *this);
    const Transform* up = parent();
    return up != nullptr ? WorldOf(*up) * local : local;
}

Vector3 RectTransform::position() const {
    return worldMatrix().t;
}

void RectTransform::SetPosition(Vector3 world) {
    RectTransform* up = rectParent();
    if (up == nullptr) {
        LayoutRoot();
        Transform::SetPosition(world);
        return;
    }
    // The path is laid out top-down first: the move reads every placement above.
    if (pathLaidOutAt_ != layoutChanges_ || !up->RepeatChainLayout()) {
        const RectRead above = up->LayoutChainAndRead();
        LayoutIn(up, above.rect);
        pathLaidOutAt_ = above.current ? layoutChanges_ : 0;
    }
    localPosition = up->InverseTransformPoint(world);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Affine m = worldMatrix();
    // In the rectangle's own space: lower left, upper left, upper right, lower right.
    return {m.Apply({r.xMin(), r.yMin(), 0}), m.Apply({r.xMin(), r.yMax(), 0}),
            m.Apply({r.xMax(), r.yMax(), 0}), m.Apply({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::screenRect() const {
    const auto corners = worldCorners();
    // Takes the bounds of the four corners, so a turned rectangle gives a larger box: a square of
    // side 100 turned by 45 degrees is about 141 wide.
    Vector2 lo = corners[0].XY();
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    Vector2 local;
    // Gives nothing when the placement cannot be inverted; ContainsScreenPoint then counts the
    // point as outside.
    if (!ScreenMap(worldMatrix()).Inverse(screen, local)) return std::nullopt;
    return local;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const auto local = ScreenPointToLocalPoint(screen);
    // Tested in the rectangle's own space, so a turned rectangle is hit on its true shape and not
    // on its screen bounds.
    return local.has_value() && rect().Contains(*local);
}

Canvas* RectTransform::canvas() const {
    // The node's own canvas comes first. The search follows rectangles only, so a plain object in
    // between ends it.
    for (const RectTransform* r = this; r != nullptr; r = r->rectParent()) {
        if (Canvas* found = r->CanvasHere()) return found;
    }
    return nullptr;
}

}  // namespace engine
