#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/DogCareContent.h"
#include "dogcare/DogFeedPanel.h"
#include "dogcare/DogInteractPanel.h"
#include "dogcare/DogMainPanel.h"
#include "dogcare/DogMenuPanel.h"
#include "dogcare/DogSelectPanel.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/ScreenReader.h"
#include "shell/GameManager.h"
#include "shell/base/save/DataManager.h"
#include "support/HostedGame.h"

// The sample game in-process over a fresh save, taken to the dog-care scene with the flags a
// finished adoption leaves; tests play it through the screen the way a player does.
namespace dogcare_testing {

class DogCareWorld : public testing_support::HostedGameTest {
protected:
    DogCareWorld() {
        content = *DogCareContent::Load(ContentPack::DefaultDataDir() / "dog_care.json");
    }

    // Into "DogFeed" as the dog button leads there, and until the visit has begun (`prepare`
    // changes the save first); the choice is skipped unless `choose`.
    void Visit(const std::function<void(GameData&)>& prepare = {}, bool choose = false) {
        GameData& game = Game();
        game.isDogUnlock = true;
        game.isDogAdopt = true;
        game.isSelectDogItem = !choose;
        if (prepare) prepare(game);
        GameManager::I->SetSceneName("DogFeed");
        GameManager::I->LoadingNextScene();
        Settle();
        ASSERT_EQ(Scene(), "DogFeed");
        engine::Sdks::Calls().Clear();
    }

    // The buttons of the scene's care interface that a touch would reach now.
    std::vector<std::string> Pressable() {
        std::vector<std::string> labels;
        for (const auto& item : engine::ScreenReader::Read()) {
            if (item.pressable() && item.path.rfind("Care/", 0) == 0) labels.push_back(item.label);
        }
        return labels;
    }
    bool Shows(const std::string& text) {
        for (const auto& item : engine::ScreenReader::Read()) {
            if (item.label == text) return true;
            for (const auto& extra : item.extraTexts) {
                if (extra == text) return true;
            }
        }
        return false;
    }
    bool CanPress(const std::string& label) {
        for (const auto& item : engine::ScreenReader::Read()) {
            if (item.label == label) return item.pressable();
        }
        return false;
    }
    std::vector<std::string> DesignEvents() {
        std::vector<std::string> ids;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
            ids.push_back(call.args["id"].get<std::string>());
        }
        return ids;
    }

    GameData& Game() { return *DataManager::_gameData; }
    DogMainPanel& Main() { return *host->Engine().FindObjectOfType<DogMainPanel>(); }

    DogCareContent content;
};

}  // namespace dogcare_testing
