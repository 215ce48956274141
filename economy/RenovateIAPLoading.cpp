/*
 * Shows either a product's price or its loading group, polling the store from Update until it is
 * ready.
 */
#include "economy/RenovateIAPLoading.h"

#include <string>

#include "engine/core/FrameClock.h"
#include "engine/sdk/Sdks.h"

void RenovateIAPLoading::Start() {
    Renovate();
    CD = 0;
}

void RenovateIAPLoading::Update() {
    if (!isLoading) return;
    CD += engine::Time::unscaledDeltaTime();
    if (CD >= kRetrySeconds) {
        Renovate();
        CD = 0;
    }
}

// Each look recomputes isLoading, so the first one that finds the store ready also ends the
// polling in Update.
void RenovateIAPLoading::Renovate() {
    engine::InAppStore& store = engine::Sdks::Store();
    isLoading = !store.IsInitialized();
    if (!isLoading && priceText) {
        priceText->text = store.LocalizedPriceString(ShopProductNamesToString(shopProductName));
    }
    if (priceGroup) priceGroup->SetActive(!isLoading);
    if (loadingGroup) loadingGroup->SetActive(isLoading);
}
