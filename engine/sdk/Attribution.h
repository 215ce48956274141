#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// A store purchase as the attribution service takes it: the store's product record.
struct AttributedPurchase {
    std::string storeProductId;
    std::string currency;
    double price = 0;
    bool restored = false;
    AttributionValues attributes;
};

struct AdRevenueReport {
    std::string platform;  // the mediation that paid
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

// The install-attribution service: started with the app's key, then told of events,
// purchases and advertisement revenue.
class Attribution : public Object {
public:
    // The key is a secret of the build's configuration.
    virtual void Start(std::string_view appKey) = 0;
    virtual void TrackEvent(std::string_view name, const AttributionValues& values) = 0;
    virtual void ReportPurchase(const AttributedPurchase& purchase) = 0;
    virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;

    void TrackEvent(std::string_view name) { TrackEvent(name, {}); }
};

}  // namespace engine
