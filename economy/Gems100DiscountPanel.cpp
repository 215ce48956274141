/*
 * Hides the offer directly when its button is clicked.
 */
#include "economy/Gems100DiscountPanel.h"

void Gems100DiscountPanel::Init() {
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
}

void Gems100DiscountPanel::CloseButton() {
    Hide();
}
