#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class PointerHandler;
struct Touch;

// Routes touches to the interface. It runs in the Input phase of every frame, right after the
// frame's input became current, so a click's listeners run before that frame's FixedUpdate and
// Update. Each touch (engine::InputState; screen pixels, origin bottom-left) goes to the topmost
// element under it that takes touches (see DrawList): by canvas drawing order, then hierarchy
// order, past graphics that are no raycast targets and through canvas groups that do not block.
// The event then goes to the first handler of its kind on that element or above it.
//
// A press goes to the down handler (or, without one, the click handler); a click fires when
// the pointer goes up over the handler that took the press, unless a drag was handed to
// another handler in between. A drag starts once the pointer is `pixelDragThreshold` pixels
// from where it went down. At the end of every frame (Late phase) it lays out what changed;
// routing first does the same.
class EventSystem : public FrameSystem {
public:
    static EventSystem& Current();

    float pixelDragThreshold = 10;

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Input) | Bit(FramePhase::Late); }
    bool HasWorkWithin(double) const override { return false; }

    // Whether the first touch of this frame is over an interface element that takes touches;
    // false with no touch.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int fingerId) const;
    // The object of the topmost element taking touches under a screen point, or null.
    GameObject* Raycast(Vector2 screen);
    // The first active, enabled handler for that kind of event on the object or above it.
    static PointerHandler* FindHandler(GameObject* from, PointerEvents kind);
    // The handler a press on the object goes to.
    static PointerHandler* PressTarget(GameObject* from);

    // Enabled canvases on active objects, in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    friend class Canvas;

    struct Pointer {
        int fingerId = 0;
        Vector2 position;
        Vector2 pressPosition;
        Handle<PointerHandler> press;
        Handle<PointerHandler> drag;
        Handle<PointerHandler> hover;
        bool eligibleForClick = false;
        bool dragging = false;
    };
    struct Over {
        int fingerId;
        bool over;
    };

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void Route(const std::vector<Touch>& touches);
    void Press(Pointer& pointer, GameObject* target);
    void Move(Pointer& pointer, Vector2 position, GameObject* target);
    void Release(Pointer& pointer, GameObject* target);
    void Hover(Pointer& pointer, GameObject* target);
    PointerEventData EventFor(const Pointer& pointer, Vector2 delta = {}) const;

    std::vector<Canvas*> canvases_;
    // Kept between touches, so routing allocates nothing.
    DrawList picker_;
    std::vector<Pointer> pointers_;
    std::vector<Over> over_;
};

}  // namespace engine
