#pragma once

#include <functional>

#include "app/BootBar.h"
#include "app/GameHost.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Object.h"

class NetworkDetectionPanel;

// Runs the game until it waits for the player: nothing due within a short while (no routine,
// animation, tween, service answer or scene load; see Engine::IdleFor), no timeline playing
// toward a signal or its end, the boot bar gone, no advertisement playing by itself, and no
// network watchdog about to show or hide its notice. A game that never settles (a looping
// animation) stops at a cap instead.
class IdleRunner {
public:
    // Nothing may be due within this much game time. Long enough to pass over the short
    // pauses of the game's own flow (1.5 s before the next chapter).
    static constexpr double kHorizonSeconds = 2.0;
    // At most this much game time per run.
    static constexpr double kCapSeconds = 120.0;
    // The longest wait the front-ends accept: more than a day is a typing error rather than a
    // test of a timer.
    static constexpr double kMaxWaitSeconds = 24 * 60 * 60;

    struct Result {
        bool idle = false;   // false: stopped at the cap
        double seconds = 0;  // game time run
    };
    // Called after each frame run.
    using FrameObserver = std::function<void()>;

    explicit IdleRunner(GameHost& host) : host_(host) {}

    bool WaitingForPlayer();
    // Runs at least one frame.
    Result RunUntilIdle(const FrameObserver& observer = {});
    // Runs `seconds` of game time: the nearest whole number of frames, at least one when
    // `seconds` is above 0.
    void RunFor(double seconds, const FrameObserver& observer = {});
    // Runs frames until the injected input has landed.
    void RunUntilInputLanded();

    BootBar& Bar() { return bar_; }

private:
    bool WatchdogAboutToAct();
    bool TimelinePlaying();

    GameHost& host_;
    BootBar bar_;
    // The timeline last found playing, asked first so the scene is not searched every frame.
    engine::Handle<engine::PlayableDirector> playing_;
    bool watchdogSearched_ = false;
    engine::Handle<NetworkDetectionPanel> watchdog_;
};
