/*
 * Stores and shows the gem price, and hands a tap to the ShowGem hook, whose callback takes the
 * choice.
 */
#include "story/StandardUIResponseButton_Gem.h"

#include <string>

#include "engine/core/Debug.h"
#include "story/DialogueADAction.h"

void StandardUIResponseButton_Gem::SetGemCount(int price) {
    if (price < 0) {
        engine::Debug::LogError("Gem choice \"" + response.text + "\" has the negative price " +
                                std::to_string(price) + "; it costs 0");
        price = 0;
    }
    // Without the hook the full price stands; for the half-price group 15 becomes 7.
    if (DialogueADAction::GetFullPrice && !DialogueADAction::GetFullPrice()) price /= 2;
    gemCount = price;
    if (engine::Text* text = gemCountText.Get()) text->text = std::to_string(gemCount);
}

void StandardUIResponseButton_Gem::OnClick() {
    if (!DialogueADAction::ShowGem) return;
    const engine::Handle<StandardUIResponseButton_Gem> self(this);
    DialogueADAction::ShowGem(kPlacement, gemCount, [self] {
        // The handle is empty if the button was destroyed meanwhile. The qualified call runs the
        // plain click; an unqualified one would ask for payment again.
        if (self) self->StandardUIResponseButton::OnClick();
    });
}

void StandardUIResponseButton_Gem::OnEnable() {
    StandardUIResponseButton::OnEnable();
    if (DialogueADAction::GemButtonShow) DialogueADAction::GemButtonShow();
}
