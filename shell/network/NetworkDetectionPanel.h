#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/network/NetworkState.h"

// The network watchdog: from the second level on, after a warm-up, it shows the offline
// notice and stops game time while the device has no network.
class NetworkDetectionPanel : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Seconds of running game time before the watchdog first looks, once per run.
    static constexpr float kWarmUp = 3;

    // The watchdog may run; set when the boot bar starts the first chapter load.
    static inline bool isPlay = false;

    // The offline notice.
    engine::Handle<engine::CanvasGroup> group;
    NetworkState networkState = NetworkState::Connect;
    float cd = 0;

protected:
    void Start() override;
    void Update() override;

private:
    // The notice never takes touches: the screen below stays usable while time stands still.
    void ShowNotice(bool shown);
};
