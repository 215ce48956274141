#include "story/StandardUIResponseButton.h"

#include "engine/core/GameObject.h"
#include "story/DialogueADAction.h"

void StandardUIResponseButton::SetButtonColor(engine::Color buttonColor,
                                              engine::Color shadowColor) {
    buttonImage = GetComponent<engine::Image>();
    buttonShadow = GetComponent<engine::Shadow>();
    if (engine::Image* image = buttonImage.Get()) image->color = buttonColor;
    if (engine::Shadow* shadow = buttonShadow.Get()) shadow->effectColor = shadowColor;
}

void StandardUIResponseButton::OnClick() {
    engine::DialogueResponseButton::OnClick();
    if (DialogueADAction::ClickButton) DialogueADAction::ClickButton();
}
