/*
 * Lists the keys input can report; None fills the key of queued pointer events.
 */
#pragma once

namespace engine {

enum class KeyCode {
    None,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Space,
    Return,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

}  // namespace engine
