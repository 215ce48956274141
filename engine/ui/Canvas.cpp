/*
 * Fits root canvases to the screen and answers the scale and order questions of nested ones by
 * climbing to the canvases above. Drive writes the root's rectangle and transform from
 * RootScaleFactor, which keeps its result until the screen or the scaler's settings change.
 * Enabled canvases are listed with the EventSystem, and the layout pass runs over that list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(*this);
}

bool Canvas::isRootCanvas() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->rectParent() == nullptr;
}

// Climbs to the topmost rectangle and takes the canvas there, so a canvas under a bare top
// rectangle gets null even with other canvases in between.
Canvas* Canvas::rootCanvas() const {
    const RectTransform* top = rectTransform();
    if (top == nullptr) return nullptr;
    while (const RectTransform* up = top->rectParent()) top = up;
    return top->CanvasHere();
}

const Device& Canvas::TheDevice() const {
    if (device_ == nullptr) device_ = &Engine::Current().DeviceInfo();
    return *device_;
}

// At least one pixel each way: a 0 x 0 screen counts as 1 x 1, which keeps zero out of the
// scaler's logarithms.
Vector2 Canvas::ScreenSize(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vector2 Canvas::ScreenSize() const {
    const Device& device = TheDevice();
    return ScreenSize(device.screenWidth, device.screenHeight);
}

const CanvasScaler* Canvas::Scaler() const {
    return scaler_.Get(gameObject());
}

Canvas::ScaleInputs Canvas::CurrentScaleInputs() const {
    ScaleInputs inputs;
    const Device& device = TheDevice();
    inputs.screenWidth = device.screenWidth;
    inputs.screenHeight = device.screenHeight;
    const CanvasScaler* scaler = Scaler();
    // The other fields keep their defaults, so edits to a disabled scaler do not count as a
    // change.
    if (scaler == nullptr || !scaler->enabled()) return inputs;
    inputs.scaler = scaler;
    inputs.mode = scaler->uiScaleMode;
    inputs.referenceResolution = scaler->referenceResolution;
    inputs.matchWidthOrHeight = scaler->matchWidthOrHeight;
    inputs.scaleFactor = scaler->scaleFactor;
    return inputs;
}

// Has to compare every field CurrentScaleInputs fills in; one missing here would leave a stale
// factor and layout when it changes.
bool Canvas::InputsAre(const ScaleInputs& kept) const {
    const Device& device = TheDevice();
    if (device.screenWidth != kept.screenWidth || device.screenHeight != kept.screenHeight)
        return false;
    const CanvasScaler* scaler = Scaler();
    if (scaler == nullptr || !scaler->enabled()) {
        // The screen sizes are known to match by now, so this tests whether `kept` was also taken
        // without a scaler.
        ScaleInputs unscaled;
        unscaled.screenWidth = kept.screenWidth;
        unscaled.screenHeight = kept.screenHeight;
        return kept == unscaled;
    }
    return kept.scaler == scaler && kept.mode == scaler->uiScaleMode &&
           kept.referenceResolution == scaler->referenceResolution &&
           kept.matchWidthOrHeight == scaler->matchWidthOrHeight &&
           kept.scaleFactor == scaler->scaleFactor;
}

float Canvas::RootScaleFactor() const {
    // The kept sizes start at -1, which no real screen reports, so the first call works the factor
    // out.
    if (!InputsAre(factorInputs_)) {
        factorInputs_ = CurrentScaleInputs();
        const CanvasScaler* scaler = factorInputs_.scaler;
        factorScreen_ = ScreenSize(factorInputs_.screenWidth, factorInputs_.screenHeight);
        factor_ = scaler != nullptr ? scaler->ScaleFactorFor(factorScreen_) : 1;
    }
    return factor_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root != nullptr ? root->RootScaleFactor() : 1;
}

// A nested canvas without overrideSorting passes the question up: with its own order 9 inside a
// root of order 5 it draws at 5.
int Canvas::drawOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    const RectTransform* up = rectTransform() != nullptr ? rectTransform()->rectParent() : nullptr;
    const Canvas* outer = up != nullptr ? up->canvas() : nullptr;
    return outer != nullptr ? outer->drawOrder() : sortingOrder;
}

// A 1080 x 1920 screen at factor 2 gives 540 x 960 units. The factor is never zero, as
// ScaleFactorFor returns only finite values above 0.
Vector2 Canvas::CanvasSize() const {
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
    return {screen.x / factor, screen.y / factor};
}

// Worked out from the screen and factor alone, without reading the transform that Drive sets.
Affine Canvas::ScreenPlacement() const {
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
    return Affine::TRS({screen.x * 0.5f, screen.y * 0.5f, 0}, Quaternion::Identity(),
                       {factor, factor, factor});
}

void Canvas::Drive() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    // Driven only as the root canvas of its own rectangle.
    const float factor = RootScaleFactor();
    // Read only after RootScaleFactor, which brings it up to date along with the factor.
    const Vector2 screen = factorScreen_;
    // Set in place: the layout pass that drives the root works out its rectangle anyway.
    rect->pivot_ = {0.5f, 0.5f};
    rect->sizeDelta_ = {screen.x / factor, screen.y / factor};
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    const Transform* up = rect->parent();
    if (up == nullptr) {
        rect->localPosition = centre;
        rect->localRotation = Quaternion::Identity();
        rect->localScale = {factor, factor, factor};
        return;
    }
    // Under a plain object the canvas still covers the screen, whatever that object's placement.
    rect->Transform::SetPosition(centre);
    rect->Transform::SetRotation(Quaternion::Identity());
    const Vector3 outer = up->lossyScale();
    // Cancels the outer scale: factor 3 under an outer scale of 2 gives 1.5 locally, 3 on the
    // screen. A zero scale cannot be cancelled, so the factor is used as it is.
    auto divide = [factor](float s) { return s != 0 ? factor / s : factor; };
    rect->localScale = {divide(outer.x), divide(outer.y), divide(outer.z)};
}

void Canvas::ForceUpdateCanvases() {
    UpdateRoots(EventSystem::Current().canvases());
}

void Canvas::UpdateRoots(const std::vector<Canvas*>& canvases) {
    for (Canvas* canvas : canvases) {
        RectTransform* rect = canvas->rectTransform();
        if (rect != nullptr && rect->rectParent() == nullptr) rect->UpdateLayout();
    }
}

// Attached from waking to destruction, not just while enabled: DrawList must still find a disabled
// canvas on its rectangle to skip the subtree.
void Canvas::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::canvas, "Canvas");
}

void Canvas::OnEnable() {
    // Without a rectangle the canvas stays unlisted; DrawList uses the rectangle of listed
    // canvases without a null test.
    if (rectTransform() != nullptr) EventSystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    EventSystem::Current().RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::canvas);
}

}  // namespace engine
