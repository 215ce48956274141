#pragma once

#include "engine/sdk/Attribution.h"
#include "engine/sdk/CallLog.h"

namespace engine {

// Attribution on the device alone: records every call (the key only as "<set>").
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(CallLog& log) : log_(log) {}

    using Attribution::TrackEvent;
    void Start(std::string_view appKey) override;
    void TrackEvent(std::string_view name, const AttributionValues& values) override;
    void ReportPurchase(const AttributedPurchase& purchase) override;
    void ReportAdRevenue(const AdRevenueReport& report) override;

    bool IsStarted() const { return started_; }

private:
    CallLog& log_;
    bool started_ = false;
};

}  // namespace engine
