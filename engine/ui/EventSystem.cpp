/*
 * Turns each frame's touches into press, move, drag, hover and release calls on handlers. Route
 * matches touches by finger with the pointers kept from earlier frames, looks up the topmost
 * object under each and hands it to Press, Move or Release. These remember the chosen handlers in
 * the pointer as handles, and Live checks them again before a later event uses them. Pointers
 * whose touch has vanished are released before the current touches are handled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

EventSystem& EventSystem::Current() {
    return Engine::Current().System<EventSystem>();
}

void EventSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas again keeps its first place in the list.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void EventSystem::Tick(FramePhase phase) {
    if (phase == FramePhase::Late) {
        // The frame's changes are in: leave the interface laid out for the next one.
        Canvas::UpdateRoots(canvases_);
        return;
    }
    if (phase != FramePhase::Input) return;
    // Cleared on frames without touches too, so that no finger's answer outlives its frame.
    over_.clear();
    const std::vector<Touch>& touches = Engine::Current().Input().Touches();
    // Pointers left over with no touches still have to be released, so Route runs for them as
    // well.
    if (!touches.empty() || !pointers_.empty()) Route(touches);
}

void EventSystem::Route(const std::vector<Touch>& touches) {
    // A touch that vanished unseen (its last frame was missed) ends where it was last seen.
    for (std::size_t i = 0; i < pointers_.size();) {
        const int finger = pointers_[i].fingerId;
        if (std::any_of(touches.begin(), touches.end(),
                        [finger](const Touch& t) { return t.fingerId == finger; })) {
            ++i;
            continue;
        }
        // Copied and erased before its handlers run. The index stays as it is, because the next
        // pointer has moved into this slot.
        Pointer gone = pointers_[i];
        pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
        Release(gone, Raycast(gone.position));
    }
    for (const Touch& touch : touches) {
        // Looked up touch by touch, since the handlers of an earlier finger may have changed what
        // lies here.
        GameObject* target = Raycast(touch.position);
        // Recorded before the handlers run, so a listener asking about this finger already gets
        // this frame's answer.
        over_.push_back({touch.fingerId, target != nullptr});
        auto known = std::find_if(pointers_.begin(), pointers_.end(),
                                  [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
        if (known == pointers_.end()) {
            Pointer pointer;
            pointer.fingerId = touch.fingerId;
            pointer.position = pointer.pressPosition = touch.position;
            Press(pointer, target);
            // A tap that begins and ends within one frame gets its press and release together and
            // is not kept.
            if (touch.phase == TouchPhase::Ended)
                Release(pointer, Raycast(touch.position));
            else
                pointers_.push_back(pointer);
            continue;
        }
        // Handlers cannot reach the pointer list, so the iterator stays valid.
        const bool moved = touch.position != known->position;
        if (moved) Move(*known, touch.position, target);
        if (touch.phase == TouchPhase::Ended) {
            Pointer ended = *known;
            pointers_.erase(known);
            // The move's handlers may have changed the interface: look again.
            Release(ended, moved ? Raycast(touch.position) : target);
        }
    }
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    Graphic* hit = picker_.TopmostAt(canvases_, screen);
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

// Objects whose handlers are disabled or take other kinds are passed over. Each kind is searched
// for separately, so under one touch the click may belong to a button and the drag to a scroll
// view above it.
PointerHandler* EventSystem::FindHandler(GameObject* from, PointerEvents kind) {
    for (GameObject* object = from; object != nullptr; object = object->parent()) {
        if (auto* handler = object->FindComponent<PointerHandler>([kind](PointerHandler* h) {
                return h->isActiveAndEnabled() && h->Handles(kind);
            })) {
            return handler;
        }
    }
    return nullptr;
}

PointerHandler* EventSystem::PressTarget(GameObject* from) {
    // A down handler further up wins over a nearer one that takes clicks without downs. Release
    // then finds the click handler is not the one that was pressed, and no click fires.
    PointerHandler* down = FindHandler(from, PointerEvents::Down);
    return down != nullptr ? down : FindHandler(from, PointerEvents::Click);
}

namespace {
// A handler kept from an earlier event, if it can still take one.
PointerHandler* Live(const Handle<PointerHandler>& kept) {
    PointerHandler* handler = kept.Get();
    return handler != nullptr && handler->isActiveAndEnabled() ? handler : nullptr;
}
}  // namespace

PointerEventData EventSystem::EventFor(const Pointer& pointer, Vector2 delta) const {
    return {pointer.fingerId, pointer.position, delta, pointer.pressPosition, pointer.dragging};
}

void EventSystem::Hover(Pointer& pointer, GameObject* target) {
    PointerHandler* now = FindHandler(target, PointerEvents::Hover);
    // Moving between two children of the same handler raises nothing. On a change, the old
    // handler's exit comes before the new one's enter.
    if (pointer.hover.Get() == now) return;
    if (PointerHandler* old = Live(pointer.hover)) old->OnPointerExit(EventFor(pointer));
    pointer.hover = now;
    if (now != nullptr) now->OnPointerEnter(EventFor(pointer));
}

void EventSystem::Press(Pointer& pointer, GameObject* target) {
    // Handlers may destroy what was touched at once; hold it by handle.
    const Handle<GameObject> touched(target);
    Hover(pointer, touched.Get());
    // Chosen after Hover, whose handlers may have disabled or destroyed something. The drag
    // handler is fixed here too and stays the same wherever the finger goes.
    pointer.press = PressTarget(touched.Get());
    pointer.drag = FindHandler(touched.Get(), PointerEvents::Drag);
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    PointerHandler* press = Live(pointer.press);
    // The press may have gone to a handler that takes clicks but no downs; it is remembered
    // without being told.
    if (press != nullptr && press->Handles(PointerEvents::Down))
        press->OnPointerDown(EventFor(pointer));
}

void EventSystem::Move(Pointer& pointer, Vector2 position, GameObject* target) {
    const Handle<GameObject> touched(target);
    // Taken before the stored position is overwritten, or it would come out as zero.
    const Vector2 delta = position - pointer.position;
    pointer.position = position;
    Hover(pointer, touched.Get());
    if (PointerHandler* mover = FindHandler(touched.Get(), PointerEvents::Move)) {
        mover->OnPointerMove(EventFor(pointer, delta));
    }
    // Measured from where the press began, so slow movement adds up: with a threshold of 10, steps
    // of 4 pixels in one direction start the drag at the third, 12 pixels away.
    if (PointerHandler* drag = Live(pointer.drag);
        drag != nullptr && !pointer.dragging &&
        Vector2::Distance(position, pointer.pressPosition) >= pixelDragThreshold) {
        pointer.dragging = true;
        drag->OnBeginDrag(EventFor(pointer, delta));
        // A drag taken by another handler (a scroll view under a button) ends the press.
        if (!(pointer.press == pointer.drag)) {
            PointerHandler* press = Live(pointer.press);
            if (press != nullptr && press->Handles(PointerEvents::Up)) {
                press->OnPointerUp(EventFor(pointer, delta));
            }
            // With the press forgotten, Release sends neither a second up nor a click.
            pointer.press = nullptr;
            pointer.eligibleForClick = false;
        }
    }
    // Checked anew, because OnBeginDrag may have disabled the handler. The move that starts a drag
    // also delivers its first OnDrag, with the same delta.
    if (PointerHandler* drag = Live(pointer.drag); drag != nullptr && pointer.dragging) {
        drag->OnDrag(EventFor(pointer, delta));
    }
}

void EventSystem::Release(Pointer& pointer, GameObject* target) {
    const Handle<GameObject> touched(target);
    const PointerEventData data = EventFor(pointer);
    if (PointerHandler* press = Live(pointer.press)) {
        if (press->Handles(PointerEvents::Up)) press->OnPointerUp(data);
        PointerHandler* click = FindHandler(touched.Get(), PointerEvents::Click);
        // Sliding off and back still clicks, and so does a drag by the pressed handler itself;
        // only a drag handed to another handler clears the eligibility.
        if (pointer.eligibleForClick && click != nullptr && pointer.press.Get() == click) {
            click->OnPointerClick(data);
        }
    }
    // Sent only if the drag began, so each OnEndDrag follows an OnBeginDrag.
    if (PointerHandler* drag = Live(pointer.drag); drag != nullptr && pointer.dragging) {
        drag->OnEndDrag(data);
    }
    // A lifted finger is over nothing, so whatever it hovered gets its exit.
    Hover(pointer, nullptr);
}

bool EventSystem::IsPointerOverGameObject() const {
    const auto& touches = Engine::Current().Input().Touches();
    return !touches.empty() && IsPointerOverGameObject(touches.front().fingerId);
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    // Answers from the latest Input phase; a finger not in that frame's touches gives false.
    return std::any_of(over_.begin(), over_.end(),
                       [fingerId](const Over& o) { return o.fingerId == fingerId && o.over; });
}

}  // namespace engine
