#include "economy/IAPController.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/Sdks.h"

namespace {
engine::Handle<IAPController> instance;
}  // namespace

void IAPController::ResetStatics() {
    instance = nullptr;
}

std::string_view ShopProductNamesToString(ShopProductNames product) {
    switch (product) {
        case ShopProductNames::KRV_Starter:
            return "KRV_Starter";
        case ShopProductNames::KRV_GEM_90:
            return "KRV_GEM_90";
        case ShopProductNames::KRV_GEM_900:
            return "KRV_GEM_900";
        case ShopProductNames::KRV_GEM_2700:
            return "KRV_GEM_2700";
        case ShopProductNames::KRV_GEM_180:
            return "KRV_GEM_180";
        case ShopProductNames::KRV_GEM_180_Discount:
            return "KRV_GEM_180_Discount";
        case ShopProductNames::KRV_GEM_100_Discount:
            return "KRV_GEM_100_Discount";
        case ShopProductNames::KRV_Coffee:
            return "KRV_Coffee";
    }
    return "unknown";
}

std::string_view IAP_GA_TypeToString(IAP_GA_Type placement) {
    switch (placement) {
        case IAP_GA_Type::nil:
            return "nil";
        case IAP_GA_Type::shop:
            return "shop";
        case IAP_GA_Type::noGem:
            return "noGem";
        case IAP_GA_Type::clothChanging:
            return "clothChanging";
        case IAP_GA_Type::noAds:
            return "noAds";
    }
    return "unknown";
}

std::string_view IAP_Event_TypeToString(IAP_Event_Type step) {
    switch (step) {
        case IAP_Event_Type::Show:
            return "Show";
        case IAP_Event_Type::Click:
            return "Click";
        case IAP_Event_Type::Purchased:
            return "Purchased";
    }
    return "unknown";
}

IAPController* IAPController::IAP() {
    return instance.Get();
}

void IAPController::Awake() {
    instance = this;
}

void IAPController::IAP_GA_Event(ShopProductNames iap_ap_Type, IAP_GA_Type iap_GA_Type,
                                 IAP_Event_Type iap_Event_Type) {
    this->iap_ap_Type = iap_ap_Type;
    if (iap_GA_Type != IAP_GA_Type::nil) this->iap_GA_Type = iap_GA_Type;
    std::string name(IAP_GA_TypeToString(this->iap_GA_Type));
    name += '_';
    name += IAP_Event_TypeToString(iap_Event_Type);
    name += '_';
    name += ShopProductNamesToString(this->iap_ap_Type);
    engine::Sdks::Analytics().DesignEvent(name);
}
