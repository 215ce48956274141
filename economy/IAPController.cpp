/*
 * Carries a purchase from the button to the save. The one-argument ProductBoughtCallback starts
 * it, the store answers the three-argument one, and that grants, reports, refreshes the screen and
 * saves, in this order. Initialisation runs apart from this: it only copies the starter pack's
 * ownership into isNoADS. Other classes listen through the result hooks, and the last funnel
 * product and placement are kept in fields so that a later step can name them.
 */
#include "economy/IAPController.h"

#include <optional>
#include <string>

#include "economy/GemCountPanel.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"

namespace {
engine::Handle<IAPController> instance;

// Every gem purchase flies this many gems into the counter, whatever it grants.
constexpr int kGemFlyIns = 40;

// Tells Grant which products pay out gems and nothing else. The starter pack also brings gems but
// answers false, because Grant deals with it earlier. With no default case, a compiler can warn
// when a new product is missing from the switch.
bool IsGemProduct(ShopProductNames product) {
    switch (product) {
        case ShopProductNames::KRV_GEM_90:
        case ShopProductNames::KRV_GEM_900:
        case ShopProductNames::KRV_GEM_2700:
        case ShopProductNames::KRV_GEM_180:
        case ShopProductNames::KRV_GEM_180_Discount:
        case ShopProductNames::KRV_GEM_100_Discount:
            return true;
        case ShopProductNames::KRV_Starter:
        case ShopProductNames::KRV_Coffee:
            break;
    }
    return false;
}
}  // namespace

void IAPController::ResetStatics() {
    instance = nullptr;
}

IAPController* IAPController::IAP() {
    return instance.Get();
}

engine::Hook<bool>& IAPController::ResultHook(ShopProductNames product) {
    switch (product) {
        case ShopProductNames::KRV_Starter:
            return KRV_Starter;
        case ShopProductNames::KRV_GEM_90:
            return KRV_GEM_90;
        case ShopProductNames::KRV_GEM_900:
            return KRV_GEM_900;
        case ShopProductNames::KRV_GEM_2700:
            return KRV_GEM_2700;
        case ShopProductNames::KRV_GEM_180:
            return KRV_GEM_180;
        case ShopProductNames::KRV_GEM_180_Discount:
            return KRV_GEM_180_Discount;
        case ShopProductNames::KRV_GEM_100_Discount:
            return KRV_GEM_100_Discount;
        case ShopProductNames::KRV_Coffee:
            // Coffee leaves the switch and shares the final return, so the function has a result
            // on every path.
            break;
    }
    return KRV_Coffee;
}

void IAPController::Awake() {
    instance = this;
    // WaitBanner asks this before it takes the banner down for good. The function captures
    // nothing, so it stays valid if this controller is destroyed.
    MAXSDK::isStoreInitialized = [] { return engine::Sdks::Store().IsInitialized(); };
}

void IAPController::Start() {
    // Only a controller without a parent is marked to survive scene loads; a parented one is left
    // to its parent's lifetime.
    if (gameObject().transform().parent() == nullptr) {
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    }
    IsInitialized();
}

// Start calls this, and the shop calls it again at each opening, so an initialisation that failed
// earlier gets another try. Once the store is ready the call returns at once.
void IAPController::IsInitialized() {
    engine::InAppStore& store = engine::Sdks::Store();
    if (store.IsInitialized()) return;
    // The answer may come after the controller is gone, hence the tested handle instead of a plain
    // this.
    store.Initialize(products, [self = engine::Handle<IAPController>(this)](
                                   engine::StoreStatus status, const std::string& message,
                                   const std::vector<engine::StoreProduct>& records) {
        if (self) self->InitializeResultCallback(status, message, records);
    });
}

void IAPController::InitializeResultCallback(engine::StoreStatus status, const std::string& message,
                                             const std::vector<engine::StoreProduct>& records) {
    if (status != engine::StoreStatus::Success) {
        engine::Debug::LogWarning("Error occurred" + message);
        return;
    }
    // Only the starter pack's record matters here. If the store sends none, the saved switch keeps
    // its value and the hook is not raised.
    for (const engine::StoreProduct& record : records) {
        if (record.definition.name != ShopProductNamesToString(ShopProductNames::KRV_Starter)) {
            continue;
        }
        // The store's word overrides the saved switch; it reaches the save at the next save point.
        DataManager::_gameData->isNoADS = record.owned;
        // Raised after isNoADS is written, because the shop's listener reads the save to choose
        // what it shows.
        IsKRV_Starter.Raise();
    }
}

void IAPController::ProductBoughtCallback(ShopProductNames shopProductNames) {
    engine::InAppStore& store = engine::Sdks::Store();
    if (!store.IsInitialized()) return;
    store.Purchase(ShopProductNamesToString(shopProductNames),
                   [self = engine::Handle<IAPController>(this)](
                       engine::StoreStatus status, const std::string& message,
                       const engine::StoreProduct& product) {
                       if (self) self->ProductBoughtCallback(status, message, product);
                   });
}

void IAPController::ProductBoughtCallback(engine::StoreStatus status, const std::string& message,
                                          const engine::StoreProduct& product) {
    if (status != engine::StoreStatus::Success) {
        engine::Sdks::Analytics().DesignEvent("IAP Fail");
        engine::Debug::LogWarning("Buy product failed: " + message);
        // Empty until a GemCountPanel has run its Init; calling an empty std::function would
        // throw.
        if (GemCountPanel::purchaseFailed) GemCountPanel::purchaseFailed();
    } else {
        // A name the catalogue does not know grants nothing, yet the funnel event, the refresh and
        // the save below still run.
        if (const auto name = ShopProductNamesFromString(product.definition.name)) {
            Grant(ShopCatalogue(*name), product);
        } else {
            engine::Debug::LogWarning("The store sold \"" + product.definition.name +
                                      "\", which the catalogue does not know: nothing is granted");
        }
        // The funnel names what was shown and clicked last, not necessarily this product.
        IAP_GA_Event(iap_ap_Type, iap_GA_Type, IAP_Event_Type::Purchased);
    }
    // Runs after a failure too. On success the balances and any marks set by the hook listeners
    // are already in place, so both the screen and the save include them.
    DataManager::DataRefresh.Raise();
    DataManager::SaveData();
}

// Puts the purchase into the save and tells the listeners. The starter pack has its own path,
// since its outcome depends on ownership: if it is not owned, no gems or tickets are given and
// nothing is reported, but the hook is still raised, with false. Coffee changes no balance and
// only goes through its hook and the report.
void IAPController::Grant(const ShopProduct& product, const engine::StoreProduct& record) {
    GameData& game = *DataManager::_gameData;
    if (product.name == ShopProductNames::KRV_Starter) {
        if (record.owned) {
            GameData::Grant(game.gemCount, product.gems);
            GameData::Grant(game.clothTicketCount, product.clothTickets);
            // The first argument is how many pictures fly, the second the amount granted.
            DataManager::GemAnimation.Raise(kGemFlyIns, product.gems);
            DataManager::ClothRicketAnimation.Raise(product.clothTickets);
            MAXSDK::AD().HideBanner();
            MAXSDK::AD().HideMRec();
            Report(product, record);
        }
        // A record that is not owned switches advertisements back on.
        game.isNoADS = record.owned;
        // Must follow the write to isNoADS: the shop ignores the argument and reads the saved
        // switch.
        KRV_Starter.Raise(record.owned);
        return;
    }
    if (IsGemProduct(product.name)) {
        GameData::Grant(game.gemCount, product.gems);
        DataManager::GemAnimation.Raise(kGemFlyIns, product.gems);
    }
    ResultHook(product.name).Raise(true);
    Report(product, record);
}

// Sends the sale to three services: analytics, attribution and the platform's event log. Only the
// attribution part needs the store's own product record; when the lookup fails, that part is
// skipped with a warning and the other two are still sent.
void IAPController::Report(const ShopProduct& product, const engine::StoreProduct& record) {
    const std::string name(ShopProductNamesToString(product.name));
    engine::Sdks::Analytics().BusinessEvent("USD", product.amountCents, name, name, "EndOfLevel");
    engine::InAppStore& store = engine::Sdks::Store();
    const std::optional<engine::StoreProduct> found =
        store.ProductWithStoreId(record.definition.StoreId(kAttributionStore));
    if (found) {
        engine::AttributedPurchase purchase;
        // The lookup goes by the attribution store's identifier, but the reported one belongs to
        // the store in use.
        purchase.storeProductId = found->definition.StoreId(store.StoreName());
        purchase.currency = found->definition.isoCurrencyCode;
        purchase.price = found->definition.price;
        engine::Sdks::Attribution().ReportPurchase(purchase);
    } else {
        engine::Debug::LogWarning("The store has no product with the identifier of " + name +
                                  ": its purchase is not reported for attribution");
    }
    engine::Sdks::Platform().LogEvent("purchase",
                                      {{"currency", std::string("USD")}, {"value", name}});
}

void IAPController::IAP_GA_Event(ShopProductNames iap_ap_Type, IAP_GA_Type iap_GA_Type,
                                 IAP_Event_Type iap_Event_Type) {
    this->iap_ap_Type = iap_ap_Type;
    // With nil the earlier placement stays in force. After an event with the placement shop, a
    // call with KRV_GEM_180, nil and Click sends "shop_Click_KRV_GEM_180". The parameters hide the
    // fields of the same names, so the fields need this->.
    if (iap_GA_Type != IAP_GA_Type::nil) this->iap_GA_Type = iap_GA_Type;
    std::string name(IAP_GA_TypeToString(this->iap_GA_Type));
    name += '_';
    name += IAP_Event_TypeToString(iap_Event_Type);
    name += '_';
    name += ShopProductNamesToString(this->iap_ap_Type);
    engine::Sdks::Analytics().DesignEvent(name);
}
