#pragma once

#include "engine/core/Component.h"

// Asks the phone for the notification permission when its scene starts, through the app
// layer's plugin class (what the player sees is the plugin's own).
class NotificationPermission : public engine::Component {
public:
    static constexpr const char* kPluginClass = "com.story.NotificationPermission";
    static constexpr const char* kRequestMethod = "requestNotificationPermission";

protected:
    void Start() override;
};
