/*
 * Colours the button's image and shadow, and adds the click feedback to the base class's click
 * handling.
 */
#include "story/StandardUIResponseButton.h"

#include "engine/core/GameObject.h"
#include "story/DialogueADAction.h"

void StandardUIResponseButton::SetButtonColor(engine::Color buttonColor,
                                              engine::Color shadowColor) {
    // A handle is made again only when the lookup finds another component (or none).
    engine::Image* image = firstImage_.Get();
    if (image == nullptr) firstImage_ = image = GetComponent<engine::Image>();
    // The public handle is compared with the object's first image each time, so one that was
    // pointed elsewhere returns to the button's own.
    if (image == nullptr || buttonImage.Get() != image) buttonImage = image;
    engine::Shadow* shadow = firstShadow_.Get();
    if (shadow == nullptr) firstShadow_ = shadow = GetComponent<engine::Shadow>();
    if (shadow == nullptr || buttonShadow.Get() != shadow) buttonShadow = shadow;
    if (engine::Image* image = buttonImage.Get()) image->color = buttonColor;
    if (engine::Shadow* shadow = buttonShadow.Get()) shadow->effectColor = shadowColor;
}

void StandardUIResponseButton::OnClick() {
    engine::DialogueResponseButton::OnClick();
    // The feedback is optional; without a ClickButton hook the choice has still been taken.
    if (DialogueADAction::ClickButton) DialogueADAction::ClickButton();
}
