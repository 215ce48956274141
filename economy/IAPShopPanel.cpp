#include "economy/IAPShopPanel.h"

void IAPShopPanel::Init() {
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseButton(); });
}

void IAPShopPanel::CloseButton() {
    Hide();
}
