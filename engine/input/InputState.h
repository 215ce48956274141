#pragma once

#include <set>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Input is injected (by the front-end or a test) and becomes current at the start of the next
// frame, so every callback of one frame sees the same input. One pointer stands for the
// primary touch and the mouse.
class InputState {
public:
    // The input the game reads through Input; the running engine installs its own.
    static void Install(InputState* input);
    static InputState& Current();

    void PressKey(KeyCode key);
    void PointerDown(Vector2 position, int fingerId = 0);
    void PointerMove(Vector2 position, int fingerId = 0);
    void PointerUp(Vector2 position, int fingerId = 0);

    // Frame step 2: queued input becomes this frame's input.
    void BeginFrame();

    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) != 0; }
    // A key or the pointer went down this frame.
    bool AnyKeyDown() const { return !keysDown_.empty() || pointerDown_; }
    // A control that acts on a key of this frame marks it used, so that a reader later in the
    // same frame (in LateUpdate) leaves that key alone.
    void UseKey(KeyCode key) {
        if (GetKeyDown(key)) keysUsed_.insert(key);
    }
    bool KeyUsed(KeyCode key) const { return keysUsed_.count(key) != 0; }
    bool PointerWentDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerWentUp() const { return pointerUp_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    Vector2 PointerDelta() const { return pointerDelta_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool Pending() const { return !queue_.empty(); }

private:
    enum class EventKind { Key, Down, Move, Up };
    struct Event {
        EventKind kind;
        KeyCode key = KeyCode::None;
        Vector2 position;
        int fingerId = 0;
    };

    std::vector<Event> queue_;
    std::set<KeyCode> keysDown_;
    std::set<KeyCode> keysUsed_;
    std::vector<Touch> touches_;
    Vector2 pointerPosition_;
    Vector2 pointerDelta_;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
};

// Game code's view of the running engine's input.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    // Any key or pointer button (a touch too) went down this frame.
    static bool anyKeyDown();
    // The key went down this frame and a control has already acted on it (InputState::UseKey).
    static bool KeyUsed(KeyCode key);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    // "Mouse X" / "Mouse Y": the pointer's movement this frame, in hundredths of the screen
    // (the width for X, the height for Y); the frame a touch lands in counts no jump to it.
    static float GetAxis(const char* name);
};

}  // namespace engine
