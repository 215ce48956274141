/*
 * Proves that process-wide state does not carry over from one engine to the next. A table pairs
 * each piece of state with a function that changes it and one that reads it as text. The test
 * reads the whole table under a first engine, changes everything, reads again, destroys that
 * engine and reads once more under a second. The middle reading matters: an entry whose change had
 * no visible effect would pass the last comparison without proving anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/ADTool.h"
#include "economy/ClothTicketPanel.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/GemCountPanel.h"
#include "economy/MAXSDK.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/tools/ManagementTool.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/LoadingScene.h"
#include "story/DialogueADAction.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ClothAndHandPanel.h"
#include "wardrobe/ReDressHook.h"

namespace {

// A piece of process-wide state: how to leave it changed, and what it holds, as text.
// (Handles to engine objects need no entry: they let go when their engine does.)
struct StaticState {
    const char* name;
    // A plain function pointer, as is read, so the lambdas in the table cannot capture anything
    // and must work on static state alone.
    void (*change)();
    // The texts are compared as they stand between two engines, so equal state must always give
    // equal text; nothing that varies from run to run, such as an address, belongs in it.
    std::string (*read)();
};

std::string Flag(bool value) {
    return value ? "yes" : "no";
}

// A new process-wide static needs an entry here to be covered by the test. Reading can itself move
// state on: the random source is read by drawing a number, so the first draw under each engine has
// to be the same, and an extra read under one engine would upset the comparison.
const std::vector<StaticState> kStates = {
    {"random source", [] { engine::Random::InitState(7); },
     [] { return std::to_string(engine::Random::Range(0, 1 << 30)); }},
    {"audio listener",
     [] {
         engine::AudioListener::SetPause(true);
         engine::AudioListener::SetVolume(0.25f);
     },
     [] {
         // Where an entry joins two values in one text, the check for change passes as soon as
         // either differs, but the check after the restart needs both to be back.
         return Flag(engine::AudioListener::pause()) + " " +
                std::to_string(engine::AudioListener::volume());
     }},
    {"audio log", [] { engine::AudioLog::Record({}); },
     [] { return std::to_string(engine::AudioLog::Entries().size()); }},
    {"haptics",
     [] {
         engine::Haptics::Play(engine::HapticPreset::Success);
         engine::Haptics::SetEnabled(false);
     },
     [] {
         return Flag(engine::Haptics::IsEnabled()) + " " +
                std::to_string(engine::Haptics::Played().size());
     }},
    {"localisation table",
     [] {
         // The loaded table names Thai so that the next call has that language to select. The
         // reading covers both effects: the current language, and whether the table still knows
         // Thai.
         engine::LocalizationTable::LoadText(R"({"languages":[{"name":"Thai"}]})", "test");
         engine::LocalizationTable::SetCurrentLanguage("Thai");
     },
     [] {
         return engine::LocalizationTable::CurrentLanguage() + " " +
                Flag(engine::LocalizationTable::HasLanguage("Thai"));
     }},
    {"conversation language", [] { engine::DialogueManager::SetLanguage("th"); },
     [] { return engine::DialogueManager::Language(); }},
    {"service call log", [] { engine::Sdks::Analytics().DesignEvent("leaked"); },
     [] { return std::to_string(engine::Sdks::Calls().Count("analytics.design")); }},
    {"save records",
     [] {
         DataManager::ReadData();
         // An empty listener is enough, because the reading only asks whether the list is empty.
         // It must be gone under the next engine, just as the record pointer must be back to its
         // first state.
         DataManager::DataRefresh.Add([] {});
     },
     [] {
         return Flag(DataManager::_gameData != nullptr) + " " +
                Flag(DataManager::DataRefresh.Empty());
     }},
    {"pauses", [] { PauseGameTool::pauseStatus[PauseCaller::AD] = true; },
     [] { return std::to_string(PauseGameTool::pauseStatus.size()); }},
    {"click feedback", [] { VolumeTool::ClickButtonAction = [] {}; },
     [] { return Flag(static_cast<bool>(VolumeTool::ClickButtonAction)); }},
    {"folder opener", [] { ManagementTool::folderOpener = "true"; },
     [] { return ManagementTool::folderOpener; }},
    {"advertisement switch", [] { ADTool::_isCloseAllAD = false; },
     [] { return Flag(ADTool::_isCloseAllAD); }},
    {"remote configuration",
     [] {
         GARemoteConfigsManager::isRemoteConfigs = true;
         GARemoteConfigsManager::_configs = GARemoteConfigs(false, false);
     },
     [] {
         // The replaced configuration is seen through FullPrice_groupA alone, joined to the flag
         // set beside it.
         return Flag(GARemoteConfigsManager::isRemoteConfigs) + " " +
                Flag(GARemoteConfigsManager::_configs.FullPrice_groupA());
     }},
    {"store readiness", [] { MAXSDK::isStoreInitialized = [] { return true; }; },
     [] { return Flag(static_cast<bool>(MAXSDK::isStoreInitialized)); }},
    {"purchase-failed toast", [] { GemCountPanel::purchaseFailed = [] {}; },
     [] { return Flag(static_cast<bool>(GemCountPanel::purchaseFailed)); }},
    {"ticket detour", [] { ClothTicketPanel::isOpenIAP = true; },
     [] { return Flag(ClothTicketPanel::isOpenIAP); }},
    {"conversation bridge", [] { DialogueADAction::ClickButton = [] {}; },
     [] { return Flag(static_cast<bool>(DialogueADAction::ClickButton)); }},
    {"parked load", [] { LoadingScene::loading = [] {}; },
     [] { return Flag(static_cast<bool>(LoadingScene::loading)); }},
    {"network watchdog", [] { NetworkDetectionPanel::isPlay = true; },
     [] { return Flag(NetworkDetectionPanel::isPlay); }},
    {"re-dress hook", [] { ReDressHook::ChangeClothesAction.Add([] {}); },
     [] { return Flag(ReDressHook::ChangeClothesAction.Empty()); }},
    {"closet fly-in", [] { ClothAndHandPanel::_PlusNewCloth = [](int, engine::Vector3) {}; },
     [] { return Flag(static_cast<bool>(ClothAndHandPanel::_PlusNewCloth)); }},
    {"chooser moment", [] { ChangeClothesPanel::_ChangeClothesEnd = [] {}; },
     [] { return Flag(static_cast<bool>(ChangeClothesPanel::_ChangeClothesEnd)); }},
};

// Reads in table order, so position i in every result belongs to kStates[i]; the comparisons below
// depend on that.
std::vector<std::string> ReadAll() {
    std::vector<std::string> values;
    for (const StaticState& state : kStates) values.push_back(state.read());
    return values;
}

TEST(StaticResetsTest, ANewEngineStartsCleanAfterOneThatChangedEveryStaticState) {
    // An assertion and not an expectation: if the statics are not installed, the test ends here,
    // before it has changed any state.
    ASSERT_TRUE(engine::Statics::Installed());
    std::vector<std::string> fresh;
    {
        // The inner block destroys this engine before the second is built, which is the moment
        // under test. The first readings are declared outside it so that they outlive the engine.
        engine::Engine first;
        fresh = ReadAll();
        for (const StaticState& state : kStates) state.change();
        const std::vector<std::string> changed = ReadAll();
        for (std::size_t i = 0; i < kStates.size(); ++i) {
            // The ticket detour, for example, is set to true and reads "yes", so it must have read
            // "no" at first, and must read "no" again under the second engine.
            EXPECT_NE(changed[i], fresh[i]) << kStates[i].name << " did not change";
        }
    }
    engine::Engine second;
    // Nothing touches the state between building the second engine and this reading, so a
    // difference is down to what the first one left behind.
    const std::vector<std::string> again = ReadAll();
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        EXPECT_EQ(again[i], fresh[i]) << kStates[i].name << " kept the last engine's state";
    }
}

}  // namespace
