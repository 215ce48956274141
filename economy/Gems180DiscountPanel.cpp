/*
 * A click on its button hides the offer at once.
 */
#include "economy/Gems180DiscountPanel.h"

void Gems180DiscountPanel::Init() {
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
}

void Gems180DiscountPanel::CloseButton() {
    Hide();
}
