#include "app/GameHost.h"

#include "app/LogRecorder.h"
#include "content/StaticResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/time/WallClock.h"
#include "services/GuidTool.h"

engine::DateTime GameHost::FixedClockStart() {
    return engine::DateTime(2025, 1, 1, 12, 0, 0);
}

std::unique_ptr<GameHost> GameHost::Open(const Options& options, std::string& error) {
    std::unique_ptr<GameHost> host(new GameHost(options.realtime));
    host->pack_ = std::make_unique<ContentPack>();
    // The engine comes first: making it resets the process-wide state the pack fills.
    InstallStaticResets();
    host->engine_ = std::make_unique<engine::Engine>(host->pack_->Scenes());
    LogRecorder contentLog;
    if (!host->pack_->Load(options.contentDir)) {
        error = "the content pack in " + options.contentDir.string() + " cannot be used";
        // The first error names the file at fault.
        for (const std::string& line : contentLog.Take()) {
            if (line.starts_with(LogRecorder::kErrorPrefix)) {
                error += ": " + line.substr(LogRecorder::kErrorPrefix.size());
                break;
            }
        }
        return nullptr;
    }
    host->saveDir_ = options.saveDir;
    host->store_ = engine::SqlitePreferenceStore::Open(options.saveDir / "prefs.db");
    engine::PlayerPrefs::Install(host->store_.get());
    host->engine_->DeviceInfo().persistentDataPath = options.saveDir;
    // A purchase waits on its sheet for the player's Buy or Cancel.
    engine::Sdks::LocalStore().settings.manualConfirm = true;
    host->clockStart_ = options.clockStart.value_or(options.repeatable ? FixedClockStart()
                                                                       : engine::WallClock::Now());
    GuidTool::UseGameRandom(options.repeatable);
    engine::WallClock::Set(host->clockStart_);
    if (!host->engine_->Boot(ContentPack::kFirstScene)) {
        error =
            std::string("the first scene \"") + ContentPack::kFirstScene + "\" cannot be loaded";
        return nullptr;
    }
    return host;
}

GameHost::~GameHost() {
    // Scene objects may still touch the preferences while the engine tears them down.
    engine_.reset();
    engine::PlayerPrefs::Install(nullptr);
    engine::WallClock::UseSystemTime();
    GuidTool::UseGameRandom(false);
}

void GameHost::Step() {
    const double frame = engine::Engine::kFrameTime;
    engine::WallClock::Set(clockStart_ + engine::TimeSpan::FromSeconds(Time() + frame));
    pacer_.WaitForFrame(frame);
    engine_->Step(frame);
}
