#pragma once

#include <typeindex>

#include "engine/core/Object.h"
#include "engine/dialogueui/DialogueResponseButton.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

// The game's response button: a plain choice. It takes the colour of its kind and plays the
// click feedback after the conversation has taken the choice. The paid kinds derive from it.
class StandardUIResponseButton : public engine::DialogueResponseButton {
public:
    // Looked up again on the button's own object at each colour change.
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<engine::Shadow> buttonShadow;

    // The button's own class; the menu's pool reuses a button only for a choice of that class.
    virtual std::type_index _GetType() const { return typeid(StandardUIResponseButton); }

    void SetButtonColor(engine::Color buttonColor, engine::Color shadowColor);

    // Takes the choice, then the click feedback (also when the button has no target).
    void OnClick() override;

private:
    // The object's first image and shadow as last looked up: components only join at the end,
    // so while one lives it is still the first, and it is not looked up again.
    engine::Handle<engine::Image> firstImage_;
    engine::Handle<engine::Shadow> firstShadow_;
};
