#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/AppLayer.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/Latency.h"

namespace engine {

// The application layer of a desktop run: records every call; links are never opened and
// quitting only raises a flag the front-end reads.
class LocalAppLayer final : public AppLayer {
public:
    struct Settings {
        // Plugin classes the phone does not have: constructing them fails.
        std::set<std::string, std::less<>> missingPluginClasses;
        bool reviewShown = true;
        Latency reviewLatency = Latency::Frames(10);
    };

    explicit LocalAppLayer(CallLog& log) : log_(log) {}

    Settings settings;

    PluginObject CurrentActivity() override;
    PluginObject NewPluginObject(std::string_view className,
                                 const std::vector<PluginArg>& args) override;
    void CallPluginMethod(PluginObject target, std::string_view method,
                          const std::vector<PluginArg>& args) override;
    void ReleasePluginObject(PluginObject object) override;
    void OpenUrl(std::string_view url) override;
    void RequestStoreReview(std::function<void(bool shown)> done) override;
    void Quit() override;

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    bool QuitRequested() const { return quitRequested_; }
    // Plugin objects made and not released, by id, with their class name.
    const std::map<int, std::string>& LivePluginObjects() const { return objects_; }

private:
    static constexpr int kActivityId = 1;

    nlohmann::ordered_json Describe(PluginObject object) const;
    nlohmann::ordered_json Describe(const std::vector<PluginArg>& args) const;

    CallLog& log_;
    std::map<int, std::string> objects_;
    int lastId_ = kActivityId;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};

}  // namespace engine
