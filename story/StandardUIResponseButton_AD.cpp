#include "story/StandardUIResponseButton_AD.h"

#include "story/DialogueADAction.h"

void StandardUIResponseButton_AD::OnClick() {
    if (!DialogueADAction::ShowAD) return;
    const engine::Handle<StandardUIResponseButton_AD> self(this);
    const engine::DialogueEntry* tapped = response.destinationEntry;
    DialogueADAction::ShowAD(kPlacement, [self, tapped] {
        if (DialogueADAction::ADButtonCrown) DialogueADAction::ADButtonCrown();
        // The crown is earned either way; the choice only while this button still offers it
        // (the conversation may have moved on or reused the button while the advertisement ran).
        if (self && self->response.destinationEntry == tapped) {
            self->StandardUIResponseButton::OnClick();
        }
    });
}
