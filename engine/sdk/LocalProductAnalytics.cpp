#include "engine/sdk/LocalProductAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/ReplyScheduler.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string_view Name(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "unknown";
}

std::string_view Name(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "clicked";
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed_show";
        case AdAction::RewardReceived:
            return "reward_received";
        case AdAction::Loaded:
            return "loaded";
    }
    return "unknown";
}

std::string_view Name(AdEventType type) {
    switch (type) {
        case AdEventType::RewardedVideo:
            return "rewarded_video";
        case AdEventType::Interstitial:
            return "interstitial";
        case AdEventType::Banner:
            return "banner";
        case AdEventType::Undefined:
            return "undefined";
    }
    return "unknown";
}

}  // namespace

void LocalProductAnalytics::Initialize() {
    log_.Record("analytics.initialize");
    if (initialized_) return;
    initialized_ = true;
    ReplyScheduler::SendWhenOnline(*this, settings.remoteConfigLatency, [this] {
        if (!settings.remoteConfigFile.empty()) {
            remoteValues_ = RemoteConfigValues::FromFile(settings.remoteConfigFile);
        }
        remoteReady_ = true;
        remoteConfigReady.Raise();
    });
}

void LocalProductAnalytics::Event(std::string_view kind, nlohmann::ordered_json args) {
    log_.Record(kind, std::move(args));
    queue_.Sent(*this);
}

void LocalProductAnalytics::SetCustomUserId(std::string_view userId) {
    log_.Record("analytics.user_id", Json{{"id", userId}});
    customUserId_ = userId;
}

void LocalProductAnalytics::DesignEvent(std::string_view eventId) {
    Event("analytics.design", Json{{"id", eventId}});
}

void LocalProductAnalytics::DesignEvent(std::string_view eventId, const EventParameters& fields) {
    Event("analytics.design", Json{{"id", eventId}, {"fields", ToJson(fields)}});
}

void LocalProductAnalytics::ProgressionEvent(ProgressionStatus status,
                                             const std::vector<std::string>& progressionIds) {
    Event("analytics.progression", Json{{"status", Name(status)}, {"ids", progressionIds}});
    if (progressionIds.empty() || progressionIds.size() > kMaxProgressionIds) {
        Debug::LogError("A progression event needs one to three ids; the service rejects this one");
    }
}

void LocalProductAnalytics::BusinessEvent(std::string_view currency, int amount,
                                          std::string_view itemType, std::string_view itemId,
                                          std::string_view cartType) {
    Event("analytics.business", Json{{"currency", currency},
                                     {"amount", amount},
                                     {"itemType", itemType},
                                     {"itemId", itemId},
                                     {"cartType", cartType}});
}

void LocalProductAnalytics::AdEvent(AdAction action, AdEventType type, std::string_view network,
                                    std::string_view placement) {
    Event("analytics.ad", Json{{"action", Name(action)},
                               {"type", Name(type)},
                               {"network", network},
                               {"placement", placement}});
}

void LocalProductAnalytics::ImpressionEvent(std::string_view adNetwork, const Json& impression) {
    Event("analytics.impression", Json{{"network", adNetwork}, {"impression", impression}});
}

void LocalProductAnalytics::ReadImpressionsFrom(AdMediation& mediation) {
    log_.Record("analytics.read_impressions");
    if (impressionSource_ == &mediation) return;  // one reader per source, or revenue doubles
    impressionSource_ = &mediation;
    auto reader = [this](const std::string& adUnitId, const AdInfo& info) {
        ImpressionEvent("mediation", Json{{"adUnitId", adUnitId},
                                          {"format", info.format},
                                          {"networkName", info.networkName},
                                          {"placement", info.placement},
                                          {"revenue", info.revenue},
                                          {"currency", "USD"}});
    };
    for (AdEvents* events : {static_cast<AdEvents*>(&mediation.interstitialEvents),
                             static_cast<AdEvents*>(&mediation.rewardedEvents),
                             static_cast<AdEvents*>(&mediation.appOpenEvents),
                             static_cast<AdEvents*>(&mediation.bannerEvents),
                             static_cast<AdEvents*>(&mediation.mrecEvents)}) {
        events->revenuePaid.Add(this, reader);
    }
}

bool LocalProductAnalytics::IsRemoteConfigReady() {
    log_.RecordAnswer("analytics.remote_ready", Json::object(), Json{{"ready", remoteReady_}});
    return remoteReady_;
}

std::string LocalProductAnalytics::RemoteConfigValue(std::string_view key,
                                                     std::string_view defaultValue) {
    std::string value(defaultValue);
    if (remoteReady_) {
        if (auto found = remoteValues_.Find(key)) value = *found;
    }
    log_.RecordAnswer("analytics.remote_value", Json{{"key", key}, {"default", defaultValue}},
                      Json{{"value", value}});
    return value;
}

}  // namespace engine
