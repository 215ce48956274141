#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogue/Response.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

// One choice of a response menu: a button whose label shows the response. A click (or its
// number key) selects the response on the target interface, which moves the conversation on.
// Subclasses change what a click does (OnClick) for choices that cost something.
class DialogueResponseButton : public Component {
public:
    Handle<Button> button;
    Handle<Text> label;
    // What the menu filled in; cleared when the button goes back to the pool.
    Response response;
    Handle<DialogueUI> target;
    // The button's number in its menu, from 0; -1 while unused.
    int buttonNumber = -1;
    KeyCode hotkey = KeyCode::None;
    // The menu template the button was made from: the pool reuses it only for that template.
    std::size_t templateIndex = 0;

    void SetClickable(bool clickable) {
        if (Button* b = button.Get()) b->interactable = clickable;
    }
    void SetText(const std::string& text) {
        if (Text* t = label.Get()) t->text = text;
    }
    // Back to an empty button, as kept in the pool.
    void Clear();

    // Selects this response and lets the conversation go on; nothing without a target.
    virtual void OnClick();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
