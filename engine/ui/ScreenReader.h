#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// One thing a person sees on the interface.
struct ScreenItem {
    enum class Kind { Text, Image, Button, Slider, Dropdown, Scrollbar };

    Kind kind = Kind::Text;
    // Object names from the scene root, "Overlay/LevelPanel/ContinueButton"; a name shared with
    // an earlier sibling gets its place among them, "Item[1]".
    std::string path;
    // Text: the text as shown. Button: its first text label. Image: the sprite's name.
    // Dropdown: the chosen option's text. Slider: empty.
    std::string label;
    // Further texts shown on a control, in drawing order.
    std::vector<std::string> extraTexts;
    // Slider, scroll bar: its value. Filled image: its fill amount. Dropdown: the chosen index.
    float value = 0;
    // Controls: it and its canvas groups take input.
    bool interactable = false;
    // Controls: drawn highlighted, the one the keyboard works on.
    bool selected = false;
    // A touch at its centre would go to something else (or to nothing that takes touches).
    bool covered = false;
    std::string coveredBy;
    Vector2 center;
    // The object it was read off: the control's, else the graphic's (null for one made up by the
    // front-end); good only until the scene changes.
    const GameObject* object = nullptr;

    bool pressable() const {
        return (kind == Kind::Button || kind == Kind::Dropdown) && interactable && !covered;
    }
};

// Reads the interface the way a person would see it, for the front-end and tests: text labels,
// buttons, pictures, sliders, scroll bars and drop-downs in drawing order (bottom to top). Hidden things are
// left out: inactive objects, disabled graphics, alpha 0 (by canvas group or colour), clipped
// away or off the screen. The graphics and texts inside a control are read as part of it.
class ScreenReader {
public:
    struct PressResult {
        bool pressed = false;
        std::string error;
    };

    static std::vector<ScreenItem> Read();
    // One line per item: kind, path, label or value, then flags.
    static std::string Describe(const std::vector<ScreenItem>& items);
    static std::string Describe() { return Describe(Read()); }
    // Presses the button (or drop-down) with that path, else the one with that label, the way a
    // finger would: a pointer down and up at its centre are injected into the input, to land in
    // the next two frames. Refused, with the reason, when none is seen, several match, or it is
    // covered or not interactable.
    static PressResult Press(std::string_view pathOrLabel);
    // An object's path as items give it.
    static std::string PathOf(const GameObject& object);
};

}  // namespace engine
