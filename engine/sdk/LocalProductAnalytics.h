#pragma once

#include <filesystem>
#include <string>

#include "engine/sdk/CallLog.h"
#include "engine/sdk/Latency.h"
#include "engine/sdk/OfflineQueue.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/sdk/RemoteConfigValues.h"

namespace engine {

// Product analytics on the device alone: records every call, and serves its remote
// configuration from a JSON file of the content pack, ready some frames after Initialize once
// the phone is online (until then the game reads its defaults). Events sent while offline are
// queued and go out together ("analytics.send_queued") when the network is back.
class LocalProductAnalytics final : public ProductAnalytics {
public:
    struct Settings {
        // {"key": "value", ...}; empty: a configuration without values.
        std::filesystem::path remoteConfigFile;
        Latency remoteConfigLatency = Latency::Frames(30);
    };

    explicit LocalProductAnalytics(CallLog& log) : log_(log) {}

    // Read at Initialize.
    Settings settings;

    void Initialize() override;
    void SetCustomUserId(std::string_view userId) override;
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, const EventParameters& fields) override;
    void ProgressionEvent(ProgressionStatus status,
                          const std::vector<std::string>& progressionIds) override;
    void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId, std::string_view cartType) override;
    void AdEvent(AdAction action, AdEventType type, std::string_view network,
                 std::string_view placement) override;
    void ImpressionEvent(std::string_view adNetwork,
                         const nlohmann::ordered_json& impression) override;
    void ReadImpressionsFrom(AdMediation& mediation) override;
    bool IsRemoteConfigReady() override;
    std::string RemoteConfigValue(std::string_view key, std::string_view defaultValue) override;

    bool IsInitialized() const { return initialized_; }
    // Events waiting for the network.
    int QueuedEvents() const { return queue_.Count(); }
    const std::string& CustomUserId() const { return customUserId_; }

private:
    // Records an event, queued while offline.
    void Event(std::string_view kind, nlohmann::ordered_json args);

    CallLog& log_;
    OfflineQueue queue_{log_, "analytics.send_queued"};
    bool initialized_ = false;
    bool remoteReady_ = false;
    const AdMediation* impressionSource_ = nullptr;
    std::string customUserId_;
    RemoteConfigValues remoteValues_;
};

}  // namespace engine
