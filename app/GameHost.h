#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/FramePacer.h"
#include "content/ContentPack.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/DateTime.h"

// The game as the front-end runs it: the content pack, a fresh engine booted on its first
// scene (nothing run yet), the SQLite save of a folder, and the clock the game reads.
//
// The game's wall clock (WallClock) follows the virtual clock: it starts at `clockStart` and
// moves on by exactly the game time that has run, so waiting half an hour of game time passes
// half an hour for the game's timers too, and a run is the same at any pace.
class GameHost {
public:
    struct Options {
        std::filesystem::path saveDir;
        std::filesystem::path contentDir = ContentPack::DefaultDataDir();
        // Where the game's wall clock starts; the system's local time when not set (a
        // repeatable run: FixedClockStart).
        std::optional<engine::DateTime> clockStart;
        // A scripted run, the same every time on the same save: the clock starts at
        // FixedClockStart and a new user id comes from the game's seeded random source.
        bool repeatable = false;
        bool realtime = false;
    };

    // Where scripted runs start their wall clock, so the same script gives the same run.
    static engine::DateTime FixedClockStart();

    // Empty, with `error` set, when the content pack cannot be used (naming the first file at
    // fault) or the first scene does not load.
    static std::unique_ptr<GameHost> Open(const Options& options, std::string& error);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Engine& Engine() { return *engine_; }
    bool Realtime() const { return pacer_.Realtime(); }
    const std::filesystem::path& SaveDir() const { return saveDir_; }
    // False when the save folder could not be used and the save lives in memory for this run.
    bool SavePersistent() const { return store_->IsPersistent(); }
    // Seconds of game time run since the boot (unscaled: it runs while the game is paused).
    double Time() const { return engine_->Clock().UnscaledTime(); }

    // Runs one frame of game time.
    void Step();

private:
    explicit GameHost(bool realtime) : pacer_(realtime) {}

    std::unique_ptr<ContentPack> pack_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::filesystem::path saveDir_;
    engine::DateTime clockStart_;
    FramePacer pacer_;
};
