#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An object on the phone's side of the plugin bridge (an Android class instance, the current
// activity). Id 0 is no object.
struct PluginObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const PluginObject&, const PluginObject&) = default;
};

using PluginArg = std::variant<bool, int, double, std::string, PluginObject>;

// The phone's own application layer: the plugin bridge, links, the store-review request and
// quitting.
class AppLayer : public Object {
public:
    virtual PluginObject CurrentActivity() = 0;
    // Constructs an instance of a plugin class; no object (and an error logged) when the class
    // cannot be made.
    virtual PluginObject NewPluginObject(std::string_view className,
                                         const std::vector<PluginArg>& args) = 0;
    virtual void CallPluginMethod(PluginObject target, std::string_view method,
                                  const std::vector<PluginArg>& args) = 0;
    virtual void ReleasePluginObject(PluginObject object) = 0;

    // Hands the link to the phone (browser, mail, store).
    virtual void OpenUrl(std::string_view url) = 0;
    // Asks the store for its in-app review sheet; `done` tells whether it was shown.
    virtual void RequestStoreReview(std::function<void(bool shown)> done) = 0;
    virtual void Quit() = 0;
};

}  // namespace engine
