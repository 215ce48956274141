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

Canvas* Canvas::rootCanvas() const {
    const RectTransform* top = rectTransform();
    if (top == nullptr) return nullptr;
    while (const RectTransform* up = top->rectParent()) top = up;
    return top->CanvasHere();
}

Vector2 Canvas::ScreenSize() const {
    const Device& device = Engine::Current().DeviceInfo();
    return {static_cast<float>(std::max(device.screenWidth, 1)),
            static_cast<float>(std::max(device.screenHeight, 1))};
}

const CanvasScaler* Canvas::Scaler() const {
    if (const CanvasScaler* known = scaler_.Get()) return known;
    CanvasScaler* found = GetComponent<CanvasScaler>();
    if (found != nullptr) scaler_ = found;
    return found;
}

Canvas::ScaleInputs Canvas::CurrentScaleInputs() const {
    ScaleInputs inputs;
    inputs.screen = ScreenSize();
    const CanvasScaler* scaler = Scaler();
    if (scaler == nullptr || !scaler->enabled()) return inputs;
    inputs.scaler = scaler;
    inputs.mode = scaler->uiScaleMode;
    inputs.referenceResolution = scaler->referenceResolution;
    inputs.matchWidthOrHeight = scaler->matchWidthOrHeight;
    inputs.scaleFactor = scaler->scaleFactor;
    return inputs;
}

float Canvas::RootScaleFactor() const {
    const ScaleInputs inputs = CurrentScaleInputs();
    if (!(inputs == factorInputs_)) {
        factorInputs_ = inputs;
        factor_ = inputs.scaler != nullptr ? inputs.scaler->ScaleFactorFor(inputs.screen) : 1;
    }
    return factor_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root != nullptr ? root->RootScaleFactor() : 1;
}

int Canvas::drawOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    const RectTransform* up = rectTransform() != nullptr ? rectTransform()->rectParent() : nullptr;
    const Canvas* outer = up != nullptr ? up->canvas() : nullptr;
    return outer != nullptr ? outer->drawOrder() : sortingOrder;
}

Vector2 Canvas::CanvasSize() const {
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
    return {screen.x / factor, screen.y / factor};
}

Affine Canvas::ScreenPlacement() const {
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
    return Affine::TRS({screen.x * 0.5f, screen.y * 0.5f, 0}, Quaternion::Identity(),
                       {factor, factor, factor});
}

void Canvas::Drive() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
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
    auto divide = [factor](float s) { return s != 0 ? factor / s : factor; };
    rect->localScale = {divide(outer.x), divide(outer.y), divide(outer.z)};
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : EventSystem::Current().canvases()) {
        if (canvas->isRootCanvas()) canvas->rectTransform()->UpdateLayout();
    }
}

void Canvas::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::canvas, "Canvas");
}

void Canvas::OnEnable() {
    if (rectTransform() != nullptr) EventSystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    EventSystem::Current().RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::canvas);
}

}  // namespace engine
