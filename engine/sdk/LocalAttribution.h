#pragma once

#include "engine/sdk/Attribution.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/OfflineQueue.h"

namespace engine {

// Attribution on the device alone: records every call (the key only as "<set>"). Events sent
// while offline are queued and go out together ("attribution.send_queued") when the network is
// back.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(CallLog& log) : log_(log) {}

    using Attribution::TrackEvent;
    void Start(std::string_view appKey) override;
    void TrackEvent(std::string_view name, const AttributionValues& values) override;
    void ReportPurchase(const AttributedPurchase& purchase) override;
    void ReportAdRevenue(const AdRevenueReport& report) override;

    bool IsStarted() const { return started_; }
    // Events waiting for the network.
    int QueuedEvents() const { return queue_.Count(); }

private:
    void Event(std::string_view kind, nlohmann::ordered_json args);

    CallLog& log_;
    OfflineQueue queue_{log_, "attribution.send_queued"};
    bool started_ = false;
};

}  // namespace engine
