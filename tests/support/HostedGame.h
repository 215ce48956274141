#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameHost.h"
#include "app/IdleRunner.h"
#include "engine/core/Engine.h"
#include "engine/ui/ScreenReader.h"
#include "support/TempFolder.h"

namespace testing_support {

// The sample game in-process over a fresh save folder, run the way the script mode runs it;
// tests press what is on the screen as a player does.
class HostedGameTest : public ::testing::Test {
protected:
    HostedGameTest() { Open(); }

    // Starts the game (again: a restart over the same save) and lets it settle.
    void Open() {
        runner.reset();
        host.reset();
        GameHost::Options options;
        options.saveDir = save.Path();
        options.clockStart = GameHost::FixedClockStart();
        std::string error;
        host = GameHost::Open(options, error);
        if (!host) throw std::runtime_error(error);
        runner = std::make_unique<IdleRunner>(*host);
        runner->RunUntilIdle();
    }
    // Until the game waits for the player.
    void Settle() { runner->RunUntilIdle(); }
    void Run(double seconds) { runner->RunFor(seconds); }
    // Presses as a finger would and lets the game settle.
    void Press(const std::string& pathOrLabel) {
        const auto result = engine::ScreenReader::Press(pathOrLabel);
        ASSERT_TRUE(result.pressed) << pathOrLabel << ": " << result.error;
        runner->RunUntilInputLanded();
        Settle();
    }
    std::string Scene() { return host->Engine().Scenes().ActiveScene()->name(); }

    TempFolder save;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<IdleRunner> runner;
};

}  // namespace testing_support
