/*
 * Builds a booted game world for story tests, with level-end panels wired by hand instead of
 * loaded from a scene. The constructor configures the advertisement wrapper, then SetUp boots,
 * waits for both full-screen advertisements, swaps the panels in and empties the call log. From
 * there a test opens a panel through UIManager, steps the engine across scene changes and reads
 * results from the recorded analytics calls or the live game data. The panel pointers are filled
 * during SetUp, so they must not be used before it has succeeded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/ADTool.h"
#include "economy/MAXSDK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"
#include "shell/ShellUi.h"
#include "shell/ShellWorld.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "story/BonusEpisodeItem.h"
#include "story/BonusEpisodePanel.h"
#include "story/GameFailPanel.h"
#include "story/GameWinsPanle.h"
#include "story/LevelPanel.h"

// The shell world with the real level-end panels: the level-complete, level-failed, level and
// bonus-episode panels replace the plain ones on a canvas of their own, and the advertisement
// wrapper runs over the local mediation with both full-screen advertisements loaded.
namespace story_testing {

// EpisodeA and EpisodeB must keep the names used in the bonus episode list in BuildPanels, which
// refers to these scenes by name.
inline shell_testing::WorldOptions Options() {
    shell_testing::WorldOptions options;
    options.chapters = {"Chapter1", "Chapter2", "Chapter3", "DogAdopt", "Chapter4", "Chapter5"};
    options.extraScenes = {"DogFeed", "EpisodeA", "EpisodeB"};
    return options;
}

// Called afresh wherever an id is needed. The wrapper, AdsReady and the level-complete panel must
// agree on the ids, so change them here and not at a point of use.
inline AdSettings TestAdSettings() {
    AdSettings settings;
    settings.interstitialAdUnitId = "00000000000000a1";
    settings.rewardedAdUnitId = "00000000000000b2";
    settings.bannerAdUnitId = "00000000000000c3";
    settings.appOpenAdUnitId = "00000000000000d4";
    settings.mrecAdUnitId = "00000000000000e5";
    return settings;
}

class StoryWorldTest : public shell_testing::ShellWorldTest {
protected:
    StoryWorldTest() : ShellWorldTest(Options()) {
        MAXSDK::Configure(TestAdSettings());
        ads.settings.interstitial.showSeconds = 1;
        ads.settings.rewarded.showSeconds = 1;
    }

    // Boots to the first chapter, puts the real panels in, and clears the call log.
    void SetUp() override {
        // A failed assertion leaves SetUp at once and the test body does not run, so no test meets
        // the null panel pointers.
        ASSERT_TRUE(BootToChapter());
        // The limit counts frames: at 60 a second, 600 frames are 10 seconds of virtual time. The
        // condition is checked before the first step, so advertisements that are already loaded
        // cost no frames.
        ASSERT_TRUE(engine.RunUntil([&] { return AdsReady(); }, 600));
        MAXSDK::AD().Inter_AD_Interval = 0;
        MAXSDK::AD().Inter_AD_Level = 0;
        BuildPanels();
        // Comes last so that calls logged while booting and building do not show up in
        // Progressions or AdEvents.
        engine::Sdks::Calls().Clear();
    }

    bool AdsReady() {
        const AdSettings settings = TestAdSettings();
        return ads.IsInterstitialReady(settings.interstitialAdUnitId) &&
               ads.IsRewardedAdReady(settings.rewardedAdUnitId);
    }

    void BuildPanels() {
        engine::Engine::BuildScope scope(*engine);
        canvas = shell_testing::MakeCanvas("StoryOverlay", 10);
        // The canvas has to outlive scene changes: the fixture keeps raw pointers to its panels
        // and uses them after MoveOn.
        engine::GameObject::DontDestroyOnLoad(canvas);
        UIManager& manager = *UIManager::UI;
        auto& group = manager.UIGroup;
        // Takes the plain panels out of the manager's list by object name, so that the list does
        // not hold two panels of one name once the new ones are added. The names must match those
        // given to Panel below.
        std::erase_if(group, [](const engine::Handle<UIBase>& panel) {
            const std::string& name = panel->gameObject().name;
            return name == "GameWinsPanle" || name == "GameFailPanel" || name == "LevelPanel" ||
                   name == "BonusEpisodePanel";
        });

        level = Panel<LevelPanel>("LevelPanel");
        level->levelText = shell_testing::AddLabel(&level->gameObject(), "Caption", "Level");

        wins = Panel<GameWinsPanle>("GameWinsPanle");
        engine::GameObject* root = &wins->gameObject();
        wins->rewardedAdUnitId = TestAdSettings().rewardedAdUnitId;
        wins->levelText = shell_testing::AddLabel(root, "Title", "");
        wins->coutinueButton =
            &shell_testing::MakeButton("ContinueButton", root, {0, -400}, "Collect")->gameObject();
        wins->ADButton =
            &shell_testing::MakeButton("ADButton", root, {0, -250}, "Watch")->gameObject();
        wins->episodeButton =
            shell_testing::MakeButton("EpisodeButton", root, {-300, 0}, "Episodes");
        wins->dogButton = shell_testing::MakeButton("DogButton", root, {300, 0}, "Dog");
        wins->URLPanel = shell_testing::MakeRect("URLPanel", root, {0, 300}, {900, 100});
        wins->instagramIcon = shell_testing::MakeRect("InstagramTaken", root, {0, 0}, {10, 10});
        wins->instagramURL = "https://social.example.com/instagram";
        wins->facebookURL = "javascript:alert(1)";
        wins->failedToast.purchaseFailedParent = &root->transform();
        // The factory builds a new toast under whichever parent it is given and captures nothing
        // from this function, so it can run long after BuildPanels has returned.
        wins->failedToast.failedImageObject = engine::Prefab([](engine::Transform* parent) {
            auto* toast =
                shell_testing::MakeRect("Toast", &parent->gameObject(), {0, 100}, {600, 100});
            toast->AddComponent<engine::CanvasGroup>();
            shell_testing::AddLabel(toast, "EpisodesLocked", "episodes locked");
            shell_testing::AddLabel(toast, "DogLocked", "dog locked");
            return toast;
        });
        wins->bonusEpisodeConfig.datas = {{"EpisodeA", nullptr, 20}, {"EpisodeB", nullptr, 30}};

        fail = Panel<GameFailPanel>("GameFailPanel");
        fail->levelText = shell_testing::AddLabel(&fail->gameObject(), "Title", "");

        episodes = Panel<BonusEpisodePanel>("BonusEpisodePanel");
        // Must follow the filling of the list above, so that both panels offer the same two
        // episodes.
        episodes->config = wins->bonusEpisodeConfig;
        episodes->itemParent = &episodes->gameObject().transform();
        episodes->itemObject = engine::Prefab([](engine::Transform* parent) {
            auto* entry = shell_testing::MakeButton("Episode", &parent->gameObject(), {0, 0}, "");
            auto* item = entry->gameObject().AddComponent<BonusEpisodeItem>();
            item->selectButton = entry;
            item->crownCountGroup =
                shell_testing::MakeRect("Price", &entry->gameObject(), {}, {10, 10});
            return &entry->gameObject();
        });
        auto* offer =
            shell_testing::MakeRect("GetCrownPanel", &episodes->gameObject(), {}, {800, 700});
        auto controller = std::make_shared<engine::AnimatorController>("GetCrownPanel");
        controller->AddLayer("Base");
        controller->AddState(0, "Open", 0.3);
        controller->AddState(0, "Close", 0.3);
        auto* animator = offer->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The offer is switched off by an event on its Close state, not by the code that starts
        // the closing. The lambda holds a raw pointer to the offer, which carries the animator
        // itself.
        animator->AddStateEvent(
            "Close", 1, [offer] { offer->SetActive(false); }, 0, animator);
        episodes->getCrownPanel = animator;
        episodes->crownCountText = shell_testing::AddLabel(offer, "CrownCount", "");
        episodes->discountPriceText = shell_testing::AddLabel(offer, "DiscountPrice", "");
        offer->SetActive(false);
        // Init runs once the fields above are wired, and a panel joins the manager's list after
        // its Init. A new panel needs a place in this list too, or UIManager will not know it.
        for (UIBase* panel : std::vector<UIBase*>{level, wins, fail, episodes}) {
            panel->Init();
            group.emplace_back(panel);
        }
    }

    template <class T>
    T* Panel(const char* name) {
        // Needs the canvas to exist already. The object is switched off before the component is
        // added, so the panel stays closed while its fields are filled.
        auto* object = shell_testing::MakeRect(name, canvas, {0, 0}, {1000, 1000});
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // Opens the level-complete panel as a chapter's end does.
    void Win() { UIManager::UI->OpenPanel(UIName::GameWinsPanle); }
    // Lets the level-end wait run out (it stands still while an advertisement holds the game)
    // and the next scene come in.
    void MoveOn() { ArriveAtNext(kMaxFrames); }
    // Through the "Loading" scene to the next one, and that scene's first frame.
    void ArriveAtNext(int framesToLeave = 10) {
        // Without this first wait the second would end at once, because the old scene is not the
        // loading scene either. Both results are ignored: if the game does not leave within
        // framesToLeave, the helper returns with the old scene still active, so a test should
        // check SceneName itself.
        engine.RunUntil([&] { return SceneName() == GameSceneManager::kLoadingScene; },
                        framesToLeave);
        engine.RunUntil([&] { return SceneName() != GameSceneManager::kLoadingScene; }, kMaxFrames);
        engine.Step();
    }

    // "Complete 0007": every progression event so far.
    std::vector<std::string> Progressions() {
        std::vector<std::string> events;
        // Takes the first id of each event and drops the rest, so events that differ in later ids
        // read the same.
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.progression")) {
            events.push_back(call.args["status"].get<std::string>() + " " +
                             call.args["ids"][0].get<std::string>());
        }
        return events;
    }
    std::vector<std::string> AdEvents(const char* placement) {
        std::vector<std::string> events;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.ad")) {
            // Keeps the actions of one placement in the order they were logged; a placement
            // without events gives an empty list.
            if (call.args["placement"] == placement)
                events.push_back(call.args["action"].get<std::string>());
        }
        return events;
    }

    // Looked up on each call instead of being stored, so a test sees the current object even if
    // the game replaces it.
    GameData& Game() { return *DataManager::_gameData; }
    GameManager& Manager() { return *GameManager::I; }

    // Bound before the constructor body runs, which already sets the show times through it.
    engine::LocalAdMediation& ads = engine::Sdks::LocalAds();
    // This and the panel pointers below own nothing; the objects belong to the engine.
    engine::GameObject* canvas = nullptr;
    LevelPanel* level = nullptr;
    GameWinsPanle* wins = nullptr;
    GameFailPanel* fail = nullptr;
    BonusEpisodePanel* episodes = nullptr;
};

}  // namespace story_testing
