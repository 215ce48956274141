#include "app/IdleRunner.h"

#include <cmath>

#include "app/AdScreen.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/network/NetworkDetectionPanel.h"

namespace {
// Sums of frame times fall a hair short of round figures.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

bool IdleRunner::WaitingForPlayer() {
    if (bar_.Progress()) return false;
    // An advertisement that ends by itself is still playing; one that waits for its buttons
    // waits for the player.
    if (AdScreen::Showing() && !engine::Sdks::LocalAds().settings.manualClose) return false;
    if (WatchdogAboutToAct()) return false;
    return host_.Engine().IdleFor(kHorizonSeconds) && !TimelinePlaying();
}

// The network watchdog shows or hides its notice on a later frame when the network changed
// (offline, once its warm-up is over); it works in Update, which the engine's idle test does
// not see. During the warm-up it counts scaled time, so a paused game keeps it waiting.
bool IdleRunner::WatchdogAboutToAct() {
    if (!NetworkDetectionPanel::isPlay) return false;
    if (!DataManager::_gameData || DataManager::_gameData->level <= 1) return false;
    engine::Engine& engine = host_.Engine();
    if (!watchdogSearched_) {
        // It lives on the persistent overlay of the first scene: one look is enough.
        watchdogSearched_ = true;
        watchdog_ = engine.FindObjectOfType<NetworkDetectionPanel>();
    }
    const NetworkDetectionPanel* watchdog = watchdog_.Get();
    if (watchdog == nullptr) return false;
    const bool offline =
        engine.DeviceInfo().internetReachability == engine::NetworkReachability::NotReachable;
    if (offline == (watchdog->networkState == NetworkState::Not)) return false;
    return watchdog->cd > NetworkDetectionPanel::kWarmUp || engine.Clock().TimeScale() > 0;
}

// A timeline is the scene's own flow: its next signal or its end is waited for however far off
// it is (up to the cap), not only within the short horizon.
bool IdleRunner::TimelinePlaying() {
    const engine::FrameClock& clock = host_.Engine().Clock();
    if (playing_ && playing_->HasWorkWithin(kCapSeconds, clock)) return true;
    playing_ = nullptr;
    for (engine::PlayableDirector* director :
         host_.Engine().FindObjectsOfType<engine::PlayableDirector>()) {
        if (director->HasWorkWithin(kCapSeconds, clock)) {
            playing_ = director;
            return true;
        }
    }
    return false;
}

IdleRunner::Result IdleRunner::RunUntilIdle(const FrameObserver& observer) {
    const double start = host_.Time();
    const double cap = start + kCapSeconds - kTimeTolerance;
    Result result;
    // At least one frame, so what is polled each frame (the network, the phone's language)
    // sees the change the player just made.
    do {
        host_.Step();
        if (observer) observer();
    } while (!(result.idle = WaitingForPlayer()) && host_.Time() < cap);
    result.seconds = host_.Time() - start;
    return result;
}

void IdleRunner::RunFor(double seconds, const FrameObserver& observer) {
    // Counted in frames: a sum of frame times drifts off round figures over long waits. The
    // nearest whole number of frames, so a wait written to a few decimals (0.0166667) is the
    // frame it means; at least one for any wait at all.
    auto frames = std::llround(seconds / engine::Engine::kFrameTime);
    if (seconds > 0 && frames < 1) frames = 1;
    for (long long frame = 0; frame < frames; ++frame) {
        host_.Step();
        if (observer) observer();
    }
}

void IdleRunner::RunUntilInputLanded() {
    while (host_.Engine().Input().Pending()) host_.Step();
}
