/*
 * Records attribution calls in the call log, turning their fields into JSON. Events, purchases and
 * advertisement revenue share one path through Event, which also tells the offline queue that
 * something was sent; Start bypasses that path, so it does not count as a queued event.
 */
#include "engine/sdk/LocalAttribution.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AttributionValues& values) {
    // Starting from an explicit object makes an empty set of values appear as {} in the log
    // instead of null.
    Json object = Json::object();
    for (const auto& [name, value] : values) object[name] = value;
    return object;
}

}  // namespace

void LocalAttribution::Event(std::string_view kind, nlohmann::ordered_json args) {
    // The event's own entry is written before the queue is told, so it precedes whatever the queue
    // records in response.
    log_.Record(kind, std::move(args));
    queue_.Sent(*this);
}

void LocalAttribution::Start(std::string_view appKey) {
    log_.Record("attribution.start", Json{{"key", MaskSecret(appKey)}});
    if (appKey.empty()) {
        Debug::LogError(
            "The attribution service was started without an app key; it tracks "
            "nothing");
        // An empty key leaves the started flag as it was: a service already started with a key
        // stays started.
        return;
    }
    started_ = true;
}

void LocalAttribution::TrackEvent(std::string_view name, const AttributionValues& values) {
    Event("attribution.event", Json{{"name", name}, {"values", ToJson(values)}});
}

void LocalAttribution::ReportPurchase(const AttributedPurchase& purchase) {
    Event("attribution.purchase", Json{{"storeProductId", purchase.storeProductId},
                                       {"currency", purchase.currency},
                                       {"price", purchase.price},
                                       {"restored", purchase.restored},
                                       {"attributes", ToJson(purchase.attributes)}});
}

void LocalAttribution::ReportAdRevenue(const AdRevenueReport& report) {
    Event("attribution.ad_revenue", Json{{"platform", report.platform},
                                         {"currency", report.currency},
                                         {"revenue", report.revenue},
                                         {"adUnitId", report.adUnitId},
                                         {"networkName", report.networkName},
                                         {"placement", report.placement}});
}

}  // namespace engine
