/*
 * Its button, when assigned, hides the offer at once.
 */
#include "economy/Gems180Panel.h"

void Gems180Panel::Init() {
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
}

void Gems180Panel::CloseButton() {
    Hide();
}
