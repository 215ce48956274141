#include "economy/StarterPackPanel.h"

void StarterPackPanel::Init() {
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseButton(); });
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
}

void StarterPackPanel::CloseButton() {
    Hide();
    if (closed) closed();
}
