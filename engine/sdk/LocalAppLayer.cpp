/*
 * Answers the game's application calls by writing them to the call log and keeping a little state
 * for later queries. Plugin objects are plain ids: creating one maps its id to a class name,
 * Describe uses that map to label later calls, and releasing it removes the entry. The store
 * review answer goes through ReplyScheduler instead of being returned by the call.
 */
#include "engine/sdk/LocalAppLayer.h"

#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/sdk/ReplyScheduler.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
}  // namespace

// Plugin objects are written by id and class, so a trace shows which instance was called.
Json LocalAppLayer::Describe(PluginObject object) const {
    if (object.id == kActivityId) return Json{{"object", object.id}, {"class", "activity"}};
    auto it = objects_.find(object.id);
    // An id with no entry, such as one already released, is written with an empty class name.
    return Json{{"object", object.id}, {"class", it == objects_.end() ? "" : it->second}};
}

Json LocalAppLayer::Describe(const std::vector<PluginArg>& args) const {
    Json list = Json::array();
    for (const PluginArg& arg : args) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, PluginObject>) {
                    list.push_back(Describe(value));
                } else {
                    list.push_back(value);
                }
            },
            arg);
    }
    return list;
}

PluginObject LocalAppLayer::CurrentActivity() {
    log_.Record("app.current_activity");
    return PluginObject{kActivityId};
}

PluginObject LocalAppLayer::NewPluginObject(std::string_view className,
                                            const std::vector<PluginArg>& args) {
    log_.Record("app.plugin.new", Json{{"class", className}, {"args", Describe(args)}});
    if (className.empty() || settings.missingPluginClasses.contains(className)) {
        Debug::LogError("Plugin class not found: " + std::string(className));
        return {};
    }
    // Ids count up from the activity's own id, 1, so the first object gets 2 and no object can be
    // mistaken for the activity. Released ids are not reused.
    const PluginObject object{++lastId_};
    objects_.emplace(object.id, std::string(className));
    return object;
}

void LocalAppLayer::CallPluginMethod(PluginObject target, std::string_view method,
                                     const std::vector<PluginArg>& args) {
    Json call = Describe(target);
    call["method"] = std::string(method);
    call["args"] = Describe(args);
    log_.Record("app.plugin.call", std::move(call));
    if (target.id != kActivityId && !objects_.contains(target.id)) {
        Debug::LogError("Plugin method " + std::string(method) + " called on no object");
    }
}

void LocalAppLayer::ReleasePluginObject(PluginObject object) {
    // Recorded before the erase, while the class name can still be looked up.
    log_.Record("app.plugin.release", Describe(object));
    objects_.erase(object.id);
}

void LocalAppLayer::OpenUrl(std::string_view url) {
    log_.Record("app.open_url", Json{{"url", url}});
    openedUrls_.emplace_back(url);
}

void LocalAppLayer::RequestStoreReview(std::function<void(bool shown)> done) {
    log_.Record("app.store_review");
    // The scripted answer is copied when the review is requested; changing the setting afterwards
    // affects later requests alone.
    ReplyScheduler::Send(*this, settings.reviewLatency,
                         [done = std::move(done), shown = settings.reviewShown] {
                             if (done) done(shown);
                         });
}

void LocalAppLayer::Quit() {
    log_.Record("app.quit");
    quitRequested_ = true;
}

}  // namespace engine
