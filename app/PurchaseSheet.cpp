/*
 * Presents the local store's pending purchase as screen items and passes a press on to the store.
 * It holds no state: each call asks the store again, so the sheet shows exactly as long as a
 * purchase is pending.
 */
#include "app/PurchaseSheet.h"

#include "engine/sdk/Sdks.h"

namespace {

engine::ScreenItem Line(const char* path, std::string label) {
    engine::ScreenItem item;
    item.path = path;
    item.label = std::move(label);
    return item;
}

engine::ScreenItem Button(const char* path, const char* label) {
    engine::ScreenItem item = Line(path, label);
    item.kind = engine::ScreenItem::Kind::Button;
    item.interactable = true;
    return item;
}

}  // namespace

bool PurchaseSheet::Showing() {
    return engine::Sdks::LocalStore().PendingPurchase().has_value();
}

std::vector<engine::ScreenItem> PurchaseSheet::Items() {
    const auto pending = engine::Sdks::LocalStore().PendingPurchase();
    if (!pending) return {};
    return {Line("PurchaseSheet/Title", "Purchase"),
            Line("PurchaseSheet/Product", pending->definition.name),
            Line("PurchaseSheet/Price", pending->definition.localizedPriceString),
            Button(kBuyPath, kBuyLabel), Button(kCancelPath, kCancelLabel)};
}

bool PurchaseSheet::Press(std::string_view pathOrLabel) {
    // Without this check "Buy" would reach the store with no purchase waiting.
    if (!Showing()) return false;
    auto& store = engine::Sdks::LocalStore();
    // Compared as exact text, letter case included; any other name leaves the purchase pending.
    if (pathOrLabel == kBuyPath || pathOrLabel == kBuyLabel) {
        store.ConfirmPurchase();
        return true;
    }
    if (pathOrLabel == kCancelPath || pathOrLabel == kCancelLabel) {
        store.CancelPurchase();
        return true;
    }
    return false;
}
