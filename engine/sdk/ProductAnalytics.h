#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/sdk/EventParameter.h"

namespace engine {

class AdMediation;

enum class ProgressionStatus { Start, Complete, Fail };

// What happened to an advertisement, and its kind, in the analytics' own terms.
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
enum class AdEventType { RewardedVideo, Interstitial, Banner, Undefined };

// The product-analytics service with its remote configuration.
class ProductAnalytics : public Object {
public:
    // A progression event names one to three levels of progress (for example a chapter id).
    static constexpr std::size_t kMaxProgressionIds = 3;

    virtual void Initialize() = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;

    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, const EventParameters& fields) = 0;
    virtual void ProgressionEvent(ProgressionStatus status,
                                  const std::vector<std::string>& progressionIds) = 0;
    // `amount` in the currency's smallest unit (cents).
    virtual void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId, std::string_view cartType) = 0;
    virtual void AdEvent(AdAction action, AdEventType type, std::string_view network,
                         std::string_view placement) = 0;
    // The revenue of one paid advertisement impression, as reported by an ad network.
    virtual void ImpressionEvent(std::string_view adNetwork,
                                 const nlohmann::ordered_json& impression) = 0;
    // Subscribes the impression reader to every paid impression of the mediation service.
    virtual void ReadImpressionsFrom(AdMediation& mediation) = 0;

    virtual bool IsRemoteConfigReady() = 0;
    virtual std::string RemoteConfigValue(std::string_view key, std::string_view defaultValue) = 0;

    // Raised when the remote configuration has arrived.
    Hook<> remoteConfigReady;
};

}  // namespace engine
