#pragma once

#include <vector>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Affine.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

class RectTransform;
struct Device;

// A drawing layer of the interface, on an interface object. A root canvas (at the top of an
// interface tree) covers the screen (see RectTransform for the interface space). Canvases draw
// in order of their sorting order, equal orders in hierarchy order; inside one canvas, later
// elements in hierarchy order draw on top. A nested canvas draws as part of its parent's
// layer unless `overrideSorting` gives it its own layer at its own `sortingOrder`. A disabled
// canvas draws nothing of its subtree. Touches reach a canvas's elements only through a
// GraphicRaycaster on the nearest canvas above them.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The root canvas of this canvas's interface tree (itself when it is one); null when the
    // tree has no canvas at its top, and so is not drawn.
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit, set by the root canvas's CanvasScaler (1 without one).
    float scaleFactor() const;
    // The sorting order this canvas's elements draw at: its own for a root or overriding
    // canvas, otherwise its parent canvas's.
    int drawOrder() const;

    // Lays out every interface element now (otherwise done at the end of each frame).
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DrawList;
    friend class EventSystem;
    friend class RectTransform;

    // What a root canvas's scale follows; the factor is worked out again only when it changes.
    struct ScaleInputs {
        // The device's screen as it reports it: ScreenSize() is worked out from these.
        int screenWidth = -1;
        int screenHeight = -1;
        const CanvasScaler* scaler = nullptr;
        CanvasScaler::ScaleMode mode = CanvasScaler::ScaleMode::ConstantPixelSize;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0;
        float scaleFactor = 0;
        friend bool operator==(const ScaleInputs&, const ScaleInputs&) = default;
    };

    // The device of the engine the canvas was made in, found on first use.
    const Device& TheDevice() const;
    static Vector2 ScreenSize(int width, int height);
    Vector2 ScreenSize() const;
    // The first CanvasScaler on this object, or null.
    const CanvasScaler* Scaler() const;
    ScaleInputs CurrentScaleInputs() const;
    // Whether CurrentScaleInputs() would equal `kept`, read in place: the layout asks this of a
    // root canvas on every read and pass, and it nearly always holds.
    bool InputsAre(const ScaleInputs& kept) const;
    float RootScaleFactor() const;
    // Whether the screen and the scaler are as at the last layout pass of this root canvas.
    bool ScaleCurrent() const { return InputsAre(laidOutInputs_); }
    void MarkLaidOut() { laidOutInputs_ = CurrentScaleInputs(); }
    // The root canvas's size in canvas units.
    Vector2 CanvasSize() const;
    // Where a root canvas sits on the screen: centred, scaled by the scale factor.
    Affine ScreenPlacement() const;
    // Makes a root canvas's transform cover the screen.
    void Drive();
    // The layout pass over the root canvases among these.
    static void UpdateRoots(const std::vector<Canvas*>& canvases);

    CachedComponent<CanvasScaler> scaler_;
    // A rectangle keeps the canvas it found on its object until a canvas is made or destroyed.
    InstanceGeneration<Canvas> generation_;
    mutable const Device* device_ = nullptr;
    mutable ScaleInputs factorInputs_;
    mutable float factor_ = 1;
    // ScreenSize() as the factor was worked out for.
    mutable Vector2 factorScreen_;
    ScaleInputs laidOutInputs_;
};

}  // namespace engine
