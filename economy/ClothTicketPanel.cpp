#include "economy/ClothTicketPanel.h"

void ClothTicketPanel::Init() {
    if (noThanksButton) noThanksButton->onClick.Add(this, [this] { NoThanksButton(); });
}

void ClothTicketPanel::NoThanksButton() {
    Hide();
}
