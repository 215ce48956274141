#include "services/NotificationPermission.h"

#include "engine/sdk/Sdks.h"

void NotificationPermission::Start() {
    engine::AppLayer& app = engine::Sdks::App();
    const engine::PluginObject activity = app.CurrentActivity();
    const engine::PluginObject plugin = app.NewPluginObject(kPluginClass, {activity});
    // A missing plugin class is already in the log; there is nothing to call.
    if (!plugin) return;
    app.CallPluginMethod(plugin, kRequestMethod, {});
    app.ReleasePluginObject(plugin);
}
