/*
 * Turns queued input events into one frame's state. The injecting methods only append to the
 * queue; BeginFrame clears the previous frame's edges, applies as many events as one frame may
 * show and leaves the rest queued. The static Input functions then read that state from the
 * installed InputState, so one must be installed before game code asks for input. Keys have a down
 * edge but no held state, while the pointer also keeps its held flag and position from frame to
 * frame.
 */
#include "engine/input/InputState.h"

#include <cassert>
#include <cstring>

#include "engine/platform/Device.h"

namespace engine {

namespace {
// Not owned: the installed object must stay alive until another one, or null, is installed.
InputState* installed = nullptr;
}  // namespace

void InputState::Install(InputState* input) {
    installed = input;
}

InputState& InputState::Current() {
    assert(installed != nullptr && "no input is installed");
    return *installed;
}

void InputState::PressKey(KeyCode key) {
    queue_.push_back({EventKind::Key, key, {}, 0});
}
void InputState::PointerDown(Vector2 position, int fingerId) {
    queue_.push_back({EventKind::Down, KeyCode::None, position, fingerId});
}
void InputState::PointerMove(Vector2 position, int fingerId) {
    queue_.push_back({EventKind::Move, KeyCode::None, position, fingerId});
}
void InputState::PointerUp(Vector2 position, int fingerId) {
    queue_.push_back({EventKind::Up, KeyCode::None, position, fingerId});
}

void InputState::BeginFrame() {
    // Most frames have no input: clearing an empty set still walks into the tree.
    if (!keysDown_.empty()) keysDown_.clear();
    if (!keysUsed_.empty()) keysUsed_.clear();
    pointerDown_ = false;
    pointerUp_ = false;
    pointerDelta_ = {};
    // An ended touch stays readable for one whole frame and is dropped here at the start of the
    // next. The remaining touches become Stationary until a move below says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    if (queue_.empty()) return;

    // A down and an up queued together land in separate frames, as a real tap would.
    std::vector<Event> later;
    bool pointerChanged = false;
    for (const Event& event : queue_) {
        if (event.kind == EventKind::Key) {
            // Keys never wait: even one queued behind a postponed pointer event counts in this
            // frame.
            keysDown_.insert(event.key);
            continue;
        }
        // One pointer press or release is taken per frame. Down, Move, Up, Down queued together
        // become Down and Move in this frame, Up in the next and the last Down in the one after.
        if (pointerChanged && event.kind != EventKind::Move) {
            later.push_back(event);
            continue;
        }
        // Once an event is postponed, the moves behind it wait too, so pointer events keep their
        // order.
        if (!later.empty()) {
            later.push_back(event);
            continue;
        }
        // A touch that lands is no movement: a finger put down elsewhere does not jump.
        if (event.kind != EventKind::Down) {
            // Steps add up over the frame: x going from 10 to 15 to 12 gives a delta of 2. The
            // distance to the point of release counts too.
            pointerDelta_ = pointerDelta_ + (event.position - pointerPosition_);
        }
        pointerPosition_ = event.position;
        Touch* touch = nullptr;
        for (Touch& t : touches_) {
            if (t.fingerId == event.fingerId) touch = &t;
        }
        switch (event.kind) {
            case EventKind::Down:
                pointerDown_ = pointerHeld_ = true;
                pointerChanged = true;
                if (touch == nullptr)
                    touches_.push_back({event.fingerId, event.position, TouchPhase::Began});
                break;
            case EventKind::Move:
                // A move without a known touch, such as a hovering mouse, still moves the pointer
                // but creates no touch.
                if (touch != nullptr) {
                    touch->position = event.position;
                    touch->phase = TouchPhase::Moved;
                }
                break;
            case EventKind::Up:
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerChanged = true;
                if (touch != nullptr) {
                    touch->position = event.position;
                    touch->phase = TouchPhase::Ended;
                }
                break;
            case EventKind::Key:
                break;
        }
    }
    // Postponed events come first in the queue, ahead of whatever is injected before the next
    // BeginFrame.
    queue_ = std::move(later);
}

namespace {
const InputState& Current() {
    return InputState::Current();
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return Current().GetKeyDown(key);
}
bool Input::anyKeyDown() {
    return Current().AnyKeyDown();
}
bool Input::KeyUsed(KeyCode key) {
    return Current().KeyUsed(key);
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Current().PointerWentDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Current().PointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Current().PointerWentUp();
}
Vector3 Input::mousePosition() {
    return Current().PointerPosition();
}
int Input::touchCount() {
    return static_cast<int>(Current().Touches().size());
}
Touch Input::GetTouch(int index) {
    // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as
    // for one past the end.
    return Current().Touches().at(static_cast<std::size_t>(index));
}

float Input::GetAxis(const char* name) {
    const Device& device = Device::Current();
    const Vector2 delta = Current().PointerDelta();
    // On a screen 1920 wide, a movement of 96 gives 96 * 100 / 1920 = 5. Names other than these
    // two give 0.
    if (std::strcmp(name, "Mouse X") == 0)
        return delta.x * 100.0f / static_cast<float>(device.screenWidth);
    if (std::strcmp(name, "Mouse Y") == 0)
        return delta.y * 100.0f / static_cast<float>(device.screenHeight);
    return 0;
}

}  // namespace engine
