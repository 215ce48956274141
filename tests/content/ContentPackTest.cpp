/*
 * Boots the sample content on a test engine with an in-memory save, plays it through the screen
 * reader, and checks that unusable data is refused with a content error. A test calls Load, which
 * makes the engine, then BootTo, and only then presses controls or reads the screen. The content
 * data tests edit a copy of the sample folder before loading it, and some load that folder again
 * with a second pack to tell shared assets from assets read anew. The handler registry and the
 * page parser are tested without an engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "economy/StarterPackPanel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/Text.h"
#include "minigames/renovation/GoRenovationPanel.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "shell/VolumePanel.h"
#include "shell/base/GameFlow.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"
#include "shell/debug/DebugPanel.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/StartLoadingPanel.h"
#include "story/GameWinsPanle.h"
#include "story/review/AppStoreReviewManager.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"
#include "wardrobe/ChangeClothesPanel.h"

namespace {

namespace fs = std::filesystem;
using engine::ScreenItem;
using engine::ScreenReader;

// 7200 frames, the limit for the long waits. RunUntil gets it together with a condition, and a
// condition that has not come true by then fails the test.
constexpr int kMaxFrames = 60 * 120;

// The sample content pack over a fresh engine and an in-memory save.
class ContentPackTest : public ::testing::Test {
protected:
    // PlayerPrefs holds a pointer to the member store, so the destructor has to take it out again
    // before the store is destroyed.
    ContentPackTest() { engine::PlayerPrefs::Install(&store); }
    ~ContentPackTest() override {
        // The engine goes first, while the store is still installed for whatever its teardown
        // reads or writes. The members themselves are destroyed only after this body.
        engine.reset();
        engine::PlayerPrefs::Install(nullptr);
    }

    bool Load(const fs::path& dataDir = ContentPack::DefaultDataDir()) {
        // Replaces any engine left from an earlier Load; emplace destroys the old one before it
        // builds the new one. The pack is loaded second, with the new engine already in place.
        engine.emplace(pack.Scenes());
        return pack.Load(dataDir);
    }
    // Needs an engine with an active scene, so it is for use after a boot.
    std::string SceneName() { return (*engine)->Scenes().ActiveScene()->name(); }
    // Until the chapter is in and the boot bar has gone.
    bool BootTo(const std::string& scene) {
        // A failed Boot returns false at once, without the wait. The scene's name alone would not
        // do as a condition, since the level panel and the end of the boot bar are waited for as
        // well.
        return (*engine)->Boot(ContentPack::kFirstScene) &&
               engine->RunUntil(
                   [&] {
                       return SceneName() == scene && PanelOpen(UIName::LevelPanel) &&
                              (*engine)->FindObjectOfType<StartLoadingPanel>() == nullptr;
                   },
                   kMaxFrames);
    }
    // Panels are found by the object name that belongs to their UIName. A missing panel counts as
    // closed, and so does one whose parent is inactive.
    bool PanelOpen(UIName name) {
        const engine::GameObject* panel = (*engine)->FindGameObject(UINameToString(name));
        return panel != nullptr && panel->activeInHierarchy();
    }
    // Presses a control the way a player would, then lets the touch land.
    void Press(const std::string& pathOrLabel) {
        // The control may be given by path or by label. A failed ASSERT returns from this helper
        // only, so the calling test goes on with its next line.
        const auto result = ScreenReader::Press(pathOrLabel);
        ASSERT_TRUE(result.pressed) << pathOrLabel << ": " << result.error << "\n"
                                    << ScreenReader::Describe();
        engine->Step(3);
    }
    // Compares the whole label: "Chapter 1" does not match "Chapter 1: The Night Train".
    bool Shows(const std::string& label) {
        for (const ScreenItem& item : ScreenReader::Read()) {
            if (item.label == label) return true;
        }
        return false;
    }
    // Takes a path, not a label. The first item with that path decides, and a control that is not
    // on the screen counts as not pressable.
    bool Pressable(const std::string& path) {
        for (const ScreenItem& item : ScreenReader::Read()) {
            if (item.path == path) return item.pressable();
        }
        return false;
    }
    // Plays the chapter page to its end and takes the reward on the level-complete panel (the
    // advertisement one where it is the only way on).
    void FinishChapter(const std::string& chapter) {
        const std::string plain = "Overlay/GameWinsPanle/ContinueButton";
        const std::string rewarded = "Overlay/GameWinsPanle/ADButton";
        // Waits for either button, because which of them is offered depends on the level-complete
        // panel and not on the test.
        ASSERT_TRUE(
            engine->RunUntil([&] { return Pressable(plain) || Pressable(rewarded); }, kMaxFrames))
            << chapter << "\n"
            << ScreenReader::Describe();
        // The plain button is preferred when both can be pressed.
        Press(Pressable(plain) ? plain : rewarded);
    }

    engine::MemoryPreferenceStore store;
    ContentPack pack;
    // Optional because the engine is built from a pack's scenes inside Load, and because tests
    // that use a second pack must be able to end it early.
    std::optional<testing_support::TestEngine> engine;
};

TEST_F(ContentPackTest, BootsToTheFirstChapterWithItsHeadUpPanelsAndNoBootBarLeft) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1")) << ScreenReader::Describe();
    for (UIName open :
         {UIName::LevelPanel, UIName::ClothAndHandPanel, UIName::MoneyPanel, UIName::VolumePanel}) {
        EXPECT_TRUE(PanelOpen(open)) << UINameToString(open);
    }
    EXPECT_FALSE(PanelOpen(UIName::GemCountPanel)) << "the gem counter comes at level 3";
    EXPECT_TRUE(Shows("Chapter 1: The Night Train")) << ScreenReader::Describe();
    EXPECT_TRUE(Shows("Sound: on"));
    EXPECT_TRUE(Shows("Open debug"));
}

TEST_F(ContentPackTest, OnAThaiPhoneThePageAndThePanelsSpeakThaiInTheThaiFont) {
    // The device belongs to the engine that Load makes, so its language can be set only after this
    // line. It is set before the boot, so that the first chapter already comes up in Thai.
    ASSERT_TRUE(Load());
    (*engine)->DeviceInfo().systemLanguage = engine::SystemLanguage::Thai;
    ASSERT_TRUE(BootTo("Chapter1"));
    engine->Step(2);
    const engine::GameObject* title = (*engine)->FindGameObject("Title");
    ASSERT_NE(title, nullptr);
    const auto* text = title->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "บทที่ 1: รถไฟกลางคืน");
    ASSERT_NE(text->font, nullptr);
    EXPECT_EQ(text->font->name, "Thai");
    EXPECT_TRUE(Shows("ด่าน 1")) << "the level label's caption\n" << ScreenReader::Describe();
}

// The developer panel offers the languages of the language table, each one the content's
// localisation table ships (else choosing it would leave the texts in another language).
TEST_F(ContentPackTest, TheDeveloperPanelOffersTheLanguagesOfTheTableAndTheContentHasThemAll) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1"));
    // Both handles are tested before the loop below reaches through them.
    ASSERT_TRUE(DebugPanel::I && DebugPanel::I->lDropdown);
    std::vector<std::string> offered;
    for (const engine::DropdownOption& option : DebugPanel::I->lDropdown->options)
        offered.push_back(option.text);
    std::vector<std::string> table;
    for (engine::SystemLanguage language : LanguageTable::Languages()) {
        table.emplace_back(engine::SystemLanguageName(language));
        // The content is asked by the name that LocalisationLanguage gives, while the dropdown is
        // compared with the name from SystemLanguageName.
        EXPECT_TRUE(engine::LocalizationTable::HasLanguage(
            LanguageTable::LocalisationLanguage(language)))
            << table.back();
    }
    // Vectors are compared, so the order of the languages counts as well as the set of them.
    EXPECT_EQ(offered, table);
    EXPECT_EQ(table.front(), "English");
}

TEST_F(ContentPackTest, EveryPanelOfUINameIsListedWithTheManagerUnderItsExactName) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1"));
    const auto& panels = UIManager::UI->UIGroup;
    // An ASSERT, because the checks below index the list directly, up to panels[16].
    ASSERT_EQ(panels.size(), 17u);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        ASSERT_TRUE(panels[i]);
        // The position in the list is the numeric value of the UIName. A panel added or moved in
        // one of the two without the other fails here.
        EXPECT_EQ(panels[i]->gameObject().name, UINameToString(static_cast<UIName>(i)));
    }
    // The name alone does not show which component was listed, so these positions are also checked
    // for their class.
    EXPECT_NE(dynamic_cast<GameWinsPanle*>(panels[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<StarterPackPanel*>(panels[5].Get()), nullptr);
    EXPECT_NE(dynamic_cast<GoRenovationPanel*>(panels[4].Get()), nullptr);
    EXPECT_NE(dynamic_cast<ChangeClothesPanel*>(panels[14].Get()), nullptr);
    EXPECT_NE(dynamic_cast<VolumePanel*>(panels[16].Get()), nullptr);
    // Converts the manager to its SDKBase part, so that both sides of the comparison are pointers
    // of the same type.
    EXPECT_EQ(dynamic_cast<SDKBase*>(UIManager::UI.Get()), GameManager::I->SDKs.front().Get())
        << "the panel manager is the first start-up service";
}

TEST_F(ContentPackTest, DeveloperPanelJumpsToTheThirdChapterThroughLoadingAndSaves) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1"));
    Press("Open debug");
    EXPECT_TRUE(Shows("00:Renovation Scene"));
    EXPECT_TRUE(Shows("ADS:开启"));
    Press("03:Chapter3");
    EXPECT_FALSE(Shows("03:Chapter3")) << "the panel closed";
    // The jump has to pass through the Loading scene, and to get there within 10 frames; the
    // chapter itself gets the long limit.
    ASSERT_TRUE(engine->RunUntil([&] { return SceneName() == "Loading"; }, 10));
    ASSERT_TRUE(engine->RunUntil(
        [&] { return SceneName() == "Chapter3" && PanelOpen(UIName::LevelPanel); }, kMaxFrames));
    EXPECT_TRUE(PanelOpen(UIName::GemCountPanel));
    const std::string saved = *store.GetString("GameData");
    // The level counts from 1 and the scene index from 0, so the third chapter is saved as level 3
    // with index 2.
    EXPECT_NE(saved.find("\"level\":3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"sceneIndex\":2"), std::string::npos) << saved;
}

TEST_F(ContentPackTest, JumpToTheRenovationSceneAndAMissingSceneFallsBackToTheCurrentChapter) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1"));
    Press("Open debug");
    Press("00:Renovation Scene");
    ASSERT_TRUE(engine->RunUntil(
        [&] { return SceneName() == "Renovation Scene" && PanelOpen(UIName::MoneyPanel); },
        kMaxFrames));
    EXPECT_TRUE(Shows("Renovate"));
    // Opened after the jump to the renovation scene, so the error searched for below can only come
    // from the request for "Attic".
    engine::LogCapture log;
    GameFlow::I->SetSceneName("Attic");
    GameFlow::I->LoadingNextScene();
    // The visit to the renovation scene left the current chapter at Chapter1, and that is where
    // the fallback lands.
    ASSERT_TRUE(engine->RunUntil(
        [&] { return SceneName() == "Chapter1" && PanelOpen(UIName::LevelPanel); }, kMaxFrames));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Attic\" is not in the content"));
}

// A copy of the sample data that a test may change.
class ContentDataTest : public ContentPackTest {
protected:
    ContentDataTest() {
        fs::copy(ContentPack::DefaultDataDir(), data.Path(), fs::copy_options::recursive);
    }
    // The path is relative to the copied folder. Its directory must exist already, which is why
    // tests that write timelines create their folder first.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(data / file, std::ios::trunc) << text;
    }
    // Every page ends when its timeline, the one made from its seconds, does.
    void WithoutConversations() {
        // The whole file is parsed into memory before Write truncates it at the end.
        std::ifstream in(data / "chapters.json");
        nlohmann::json pages = nlohmann::json::parse(in);
        for (auto& page : pages["chapters"]) {
            // Erasing a key that a page does not have does nothing, so the pages need no check
            // beforehand.
            page.erase("conversation");
            page.erase("timeline");
            // A mini-game's chapter (on its caption page) becomes a plain page.
            if (page.value("style", "") == "caption") {
                // The game has to go together with the caption style, or the plain page would
                // still build it. A page of another style keeps its game.
                page.erase("game");
                page.erase("style");
            }
        }
        // Changes only the file on disk, so it has to run before Load.
        Write("chapters.json", pages.dump());
    }

    testing_support::TempFolder data;
};

// The whole main line once round (the pages without their conversations): every chapter scene
// of the list in order, each with its own page, the starter-pack offer at levels 8, 11..., the
// end-of-content screen last, and back to the first chapter one level past the list.
TEST_F(ContentDataTest, TheRoadVisitsEveryChapterInOrderAndWrapsToTheFirst) {
    WithoutConversations();
    store.SetInt("AppStoreReview", 1);  // the store-review prompt was answered before
    ASSERT_TRUE(Load(data.Path()));
    ASSERT_TRUE(BootTo("Chapter1"));
    const std::vector<std::string>& names = pack.Chapters()->sceneNames;
    std::set<std::string> titles;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(SceneName(), names[i]);
        // This scene has a button of its own that must be pressed first; the level-complete panel
        // that FinishChapter waits for comes after it.
        if (names[i] == ContentPack::kEndOfContentScene) {
            ASSERT_EQ(i + 1, names.size()) << "the end of the available story comes last";
            ASSERT_TRUE(engine->RunUntil([&] { return Pressable("ToBeContinued/ContinueButton"); },
                                         kMaxFrames));
            EXPECT_TRUE(Shows("To be continued..."));
            Press("ToBeContinued/ContinueButton");
        } else {
            // The set collects the title as written in the data, while the screen is compared with
            // its localised text.
            titles.insert(pack.Pages()->Find(names[i])->title);
            EXPECT_TRUE(
                Shows(engine::LocalizationTable::Localize(pack.Pages()->Find(names[i])->title)))
                << names[i];
        }
        FinishChapter(names[i]);
        ASSERT_TRUE(engine->RunUntil([&] { return SceneName() == "Loading"; }, kMaxFrames));
        // Read once the Loading scene is active, when the level has already moved on. Finishing
        // names[0] gives level 2, and finishing names[6] gives level 8, the first with the offer.
        const int level = DataManager::_gameData->level;
        if (LoadingScene::IsStarterPackLevel(level)) {
            ASSERT_TRUE(engine->RunUntil([&] { return PanelOpen(UIName::StarterPackPanel); }, 60));
            // The extra frames give the loading time to go on by itself, so the check after them
            // shows that it really waits for the answer.
            engine->Step(30);
            EXPECT_EQ(SceneName(), "Loading") << "the chapter waits for the offer";
            Press("Overlay/StarterPackPanel/NoThanksButton");
        }
        // The remainder wraps the last chapter round to the first: with n names, i = n - 1 gives n
        // % n = 0.
        const std::string& next = names[(i + 1) % names.size()];
        ASSERT_TRUE(engine->RunUntil(
            [&] { return SceneName() == next && PanelOpen(UIName::LevelPanel); }, kMaxFrames))
            << "after " << names[i] << " at level " << level;
    }
    // One less than the list, because the end-of-content scene puts no title into the set.
    EXPECT_EQ(titles.size(), names.size() - 1) << "every chapter page is distinct";
    // The level keeps counting past the end of the list while the scene index starts again at 0.
    EXPECT_EQ(DataManager::_gameData->level, static_cast<int>(names.size()) + 1);
    EXPECT_EQ(DataManager::_gameData->sceneIndex, 0);
    EXPECT_TRUE(PanelOpen(UIName::GemCountPanel));
    EXPECT_NE(store.GetString("GameData")->find("\"level\":" + std::to_string(names.size() + 1)),
              std::string::npos);
}

TEST_F(ContentDataTest, AChapterAddedInDataPlaysWithoutRebuilding) {
    // The list gives the order and the page file gives the contents, so a new chapter needs an
    // entry in both. With seconds and no conversation or timeline, the page ends by itself.
    Write("scene_names.json", R"({"flagIndex":0,"sceneNames":["Prologue","Chapter1"]})");
    Write("chapters.json", R"({"chapters":[
        {"scene":"Prologue","title":"Prologue: Before the Train",
         "lines":["A letter arrives."],"seconds":1},
        {"scene":"Chapter1","title":"Chapter 1","seconds":1}]})");
    ASSERT_TRUE(Load(data.Path()));
    ASSERT_TRUE(BootTo("Prologue"));
    EXPECT_TRUE(Shows("Prologue: Before the Train"));
    EXPECT_TRUE(Shows("A letter arrives."));
    FinishChapter("Prologue");
    ASSERT_TRUE(engine->RunUntil([&] { return SceneName() == "Chapter1"; }, kMaxFrames));
}

TEST_F(ContentDataTest, AnEmptyChapterListIsAContentErrorAndTheBootBarStopsFullWithoutLoading) {
    Write("scene_names.json", R"({"flagIndex":0,"sceneNames":[]})");
    engine::LogCapture log;
    EXPECT_FALSE(Load(data.Path()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no chapter"));
    // The boot goes ahead although Load failed, to see what the boot bar does when there is no
    // chapter to go to.
    ASSERT_TRUE((*engine)->Boot(ContentPack::kFirstScene));
    engine->RunFor(90);
    EXPECT_EQ(SceneName(), "Boot");
    const auto* bar = (*engine)->FindObjectOfType<StartLoadingPanel>();
    ASSERT_NE(bar, nullptr) << "the bar stays on screen";
    // The bar is still there but no longer running, and the scene is still Boot: the start has
    // stopped instead of loading an empty name.
    EXPECT_FALSE(bar->isPlay);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no chapter to load"));
}

TEST_F(ContentDataTest, AListedChapterWithoutAPageIsAContentError) {
    // The sample's page file is left as it is and has no page for "Epilogue", so the list names a
    // scene that cannot be built.
    Write("scene_names.json", R"({"flagIndex":0,"sceneNames":["Chapter1","Epilogue"]})");
    engine::LogCapture log;
    EXPECT_FALSE(Load(data.Path()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "chapter \"Epilogue\" of the chapter list has no page"));
}

// What a page names must be registered, and a timeline file must be one the engine reads
// inside the data folder: each fault is a content error naming the file and the place.
TEST_F(ContentDataTest, ChapterDataNamesOnlyWhatIsRegistered) {
    struct Case {
        const char* name;
        const char* page;      // the members of Chapter1's page after its scene and title
        const char* timeline;  // timelines/t.json, when not null
        // A std::string, unlike the other members, because some of the expected messages contain
        // the path of the temporary folder.
        std::string error;
    };
    const std::string file = (data / "chapters.json").string();
    const std::string timeline = (data / "timelines" / "t.json").string();
    const std::vector<Case> cases = {
        {"an unknown page style", R"("style":"comic")", nullptr,
         "no page style is registered as \"comic\""},
        {"an unknown game", R"("game":"Chess")", nullptr, "no game is registered as \"Chess\""},
        {"a missing timeline file", R"("timeline":"timelines/none.json")", nullptr,
         "its timeline " + (data / "timelines" / "none.json").string() + " cannot be used"},
        {"a timeline with a misspelt key", R"("timeline":"timelines/t.json")",
         R"({"duration":2,"signals":[{"time":1,"signl":"GameWins"}]})",
         "Timeline " + timeline + ": signals[0]"},
        {"an unregistered signal", R"("timeline":"timelines/t.json")",
         R"({"duration":2,"signals":[{"time":0.5,"signal":"Dance"}]})",
         timeline + ": the signal \"Dance\" at 0.5 s is neither a registered scene event"},
        {"the conversation's start on a page without one",
         R"("timelines":{"x":"timelines/t.json"})",
         R"({"duration":2,"signals":[{"time":1,"signal":"StartConversation"}]})",
         "the signal \"StartConversation\" at 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Does nothing when the folder is already there from an earlier case.
        fs::create_directories(data / "timelines");
        if (c.timeline != nullptr) Write("timelines/t.json", c.timeline);
        // Splices the case's members in after the title. The first case gives
        // {"scene":"Chapter1","title":"T","style":"comic"} as the only page.
        Write("chapters.json",
              std::string(R"({"chapters":[{"scene":"Chapter1","title":"T",)") + c.page + "}]}");
        Write("scene_names.json", R"({"flagIndex":0,"sceneNames":["Chapter1"]})");
        // A new capture for each case, so that an error from an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        EXPECT_FALSE(Load(data.Path()));
        // This checks that the message names the chapter and the file; the reason is checked
        // separately below.
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "Content error: chapter \"Chapter1\" of " + file))
            << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
        // Ends the engine of this case before the next one writes its files and loads again.
        engine.reset();
    }
}

// A game that a chapter names is built into its scene; the chapter's timeline runs the game's
// operation with its argument, and the game plays the chapter's named timeline, whose scene
// event ends the chapter.
TEST_F(ContentDataTest, AGameNamedInDataIsBuiltAndItsOperationsRunFromTheTimeline) {
    std::vector<std::string> calls;
    // Registered before Load, which refuses a page whose game is unknown. The operation is listed
    // here too, so that a timeline may use "Ask" as a signal.
    pack.Handlers().AddGame("Quiz", {"Ask"}, [&calls](ChapterStage& stage) {
        calls.push_back("build " + stage.scene());
        // The bound operation runs later, from the timeline, so it keeps a Handle and tests it
        // before use instead of holding the reference.
        const engine::Handle<ChapterStage> self(&stage);
        stage.Bind("Ask", [&calls, self](const engine::SignalArgument& argument) {
            calls.push_back("ask " + std::to_string(argument.AsInt()));
            if (self) self->PlayTimeline("closing");
        });
    });
    fs::create_directories(data / "timelines");
    // The chain starts here: at 0.5 s "Ask" runs with the argument 3 and plays "closing", whose
    // GameWins at 1 s opens the panel that the test waits for.
    Write("timelines/quiz.json",
          R"({"duration":1,"signals":[{"time":0.5,"signal":"Ask","argument":3}]})");
    Write("timelines/quiz_end.json",
          R"({"duration":1,"signals":[{"time":1,"signal":"GameWins"}]})");
    Write("chapters.json", R"({"chapters":[{"scene":"Chapter1","title":"Quiz night",
        "game":"Quiz","timeline":"timelines/quiz.json",
        "timelines":{"closing":"timelines/quiz_end.json"}}]})");
    Write("scene_names.json", R"({"flagIndex":0,"sceneNames":["Chapter1"]})");
    ASSERT_TRUE(Load(data.Path()));
    ASSERT_TRUE(BootTo("Chapter1"));
    EXPECT_TRUE(Shows("Quiz night"));
    ASSERT_TRUE(engine->RunUntil([&] { return PanelOpen(UIName::GameWinsPanle); }, kMaxFrames));
    // An exact list, so the game is built once and asked once, in that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"build Chapter1", "ask 3"}));
}

// A process keeps the assets of a clean load for the next load of the same folder: shared while
// every file reads the same, read again once one changes or a conversation file is added; what
// a pack's own handlers decide is checked again for each pack.
TEST_F(ContentDataTest, ALaterLoadSharesTheAssetsOnlyWhileTheFilesReadTheSame) {
    std::optional<ContentPack> later;
    // Loads the same folder with a new pack. The old engine goes before the pack whose scenes it
    // was built on, and prepare runs before Load so that handlers it registers are known when the
    // pages are checked. The fixture's own pack stays alive for comparison.
    const auto loadAgain = [&](const std::function<void(ContentPack&)>& prepare = {}) {
        engine.reset();
        later.reset();
        later.emplace();
        if (prepare) prepare(*later);
        engine.emplace(later->Scenes());
        return later->Load(data.Path());
    };
    ASSERT_TRUE(Load(data.Path()));
    const auto firstDialogue = pack.Dialogue();
    ASSERT_NE(firstDialogue, nullptr);

    ASSERT_TRUE(loadAgain());
    // Compares the objects themselves, not their contents: equal but separately read dialogue
    // would fail.
    EXPECT_EQ(later->Dialogue(), firstDialogue) << "an unchanged folder's assets are shared";
    EXPECT_EQ(later->Wardrobe(), pack.Wardrobe());
    ASSERT_TRUE(BootTo("Chapter1")) << "a start on shared assets plays";

    std::ifstream in(data / "chapters.json");
    nlohmann::json pages = nlohmann::json::parse(in);
    in.close();
    pages["chapters"][0]["title"] = "A title written since";
    // Taken from the data, so the test does not depend on which chapter comes first in the file.
    const std::string firstScene = pages["chapters"][0]["scene"];
    Write("chapters.json", pages.dump());
    ASSERT_TRUE(loadAgain());
    EXPECT_EQ(later->Pages()->Find(firstScene)->title, "A title written since");
    // Only the page file changed, yet the dialogue is a new object too: the assets are kept or
    // read again together.
    EXPECT_NE(later->Dialogue(), firstDialogue);
    const auto secondDialogue = later->Dialogue();

    fs::copy_file(data / ContentPack::kDialogueFolder / "chapter1.json",
                  data / ContentPack::kDialogueFolder / "zz_copy.json");
    // The copy repeats the conversation of chapter1, and whether such a load succeeds is left open
    // here. The check is only that the added file ends the sharing.
    loadAgain();
    EXPECT_NE(later->Dialogue(), secondDialogue) << "a conversation file added is read";
    // Taken away again so that the loads below do not read the repeated conversation.
    fs::remove(data / ContentPack::kDialogueFolder / "zz_copy.json");

    // A page that names a game only one pack registers.
    Write("chapters.json", R"({"chapters":[{"scene":"Chapter1","title":"Quiz night",
        "game":"Quiz","seconds":1}]})");
    Write("scene_names.json", R"({"flagIndex":0,"sceneNames":["Chapter1"]})");
    // Succeeds because this pack registers the game before it loads. The load after it reads the
    // same files with a pack that does not, and has to fail although a clean load came just
    // before.
    ASSERT_TRUE(loadAgain([](ContentPack& withQuiz) {
        withQuiz.Handlers().AddGame("Quiz", {}, [](ChapterStage&) {});
    }));
    engine::LogCapture log;
    EXPECT_FALSE(loadAgain());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no game is registered as \"Quiz\""));
    // The engine stands on the scenes of the local pack, which is destroyed at the end of this
    // body, before the fixture's destructor would reset the engine.
    engine.reset();
}

// The localisation table and the settings are kept with the other assets: a later load of
// the same files uses the table as it was read and the settings with the environment's
// overrides applied again; a changed file is read again.
TEST_F(ContentDataTest, TheKeptTableAndSettingsAreReadAgainOnceTheirFileChanges) {
    std::optional<ContentPack> later;
    const auto loadAgain = [&] {
        engine.reset();
        later.reset();
        later.emplace();
        engine.emplace(later->Scenes());
        const bool loaded = later->Load(data.Path());
        // The pair holds its own copy of the settings, so they stay usable after the next call
        // destroys this pack.
        return std::pair(loaded, later->Settings());
    };
    const auto edit = [&](const std::string& file,
                          const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(data / file);
        nlohmann::json json = nlohmann::json::parse(in);
        // Closed before Write opens the same file again to truncate it.
        in.close();
        change(json);
        Write(file, json.dump());
    };
    ASSERT_TRUE(Load(data.Path()));
    ASSERT_TRUE(engine::LocalizationTable::GetTranslation("Chapter1/Title"));
    // Copied before any override is applied, to compare with what a later load without the
    // override gives.
    const std::string baseURL = pack.Settings().catalogueBaseURL;

    ::setenv("STORY_CATALOGUE_BASE_URL", "http://127.0.0.1:9/", 1);
    auto [loaded, settings] = loadAgain();
    ::unsetenv("STORY_CATALOGUE_BASE_URL");
    // Checked only after the variable is unset again: a failed ASSERT leaves the test at once and
    // would otherwise carry the override into later tests.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(settings.catalogueBaseURL, "http://127.0.0.1:9/") << "the environment is read again";
    // The load before this one ran with the override, so the value from the file shows that the
    // override was not stored with the kept settings.
    EXPECT_EQ(loadAgain().second.catalogueBaseURL, baseURL) << "the kept settings are as read";
    EXPECT_NE(engine::LocalizationTable::GetTranslation("Chapter1/Title"), std::nullopt)
        << "the kept table is in use after the engine's reset";

    edit("localization.json", [](nlohmann::json& table) {
        table["terms"]["Chapter1/Title"]["English"] = "A title written since";
    });
    ASSERT_TRUE(loadAgain().first);
    // The changed text is found under the same term, so the table was read again and not taken
    // from the kept assets.
    EXPECT_EQ(engine::LocalizationTable::GetTranslation("Chapter1/Title"), "A title written since");

    edit("settings.json", [](nlohmann::json& file) { file["supportMail"] = "since@example.org"; });
    EXPECT_EQ(loadAgain().second.supportMail, "since@example.org");
    // As in the sharing test, the engine has to end before the local pack that it was built on.
    engine.reset();
}

TEST(ChapterHandlersTest, ANameRegisteredTwiceKeepsItsFirstHandler) {
    ChapterHandlers handlers;
    int first = 0;
    EXPECT_TRUE(handlers.AddSideTrip("DogFeed", [&first] { ++first; }));
    engine::LogCapture log;
    EXPECT_FALSE(handlers.AddSideTrip("DogFeed", [] {}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"DogFeed\" is registered twice"));
    // An empty handler is refused at registration, and the lookup below then finds nothing under
    // its name.
    EXPECT_FALSE(handlers.AddEvent("Empty", nullptr));
    EXPECT_EQ(handlers.FindEvent("Empty"), nullptr);
    (*handlers.FindSideTrip("DogFeed"))();
    // Only the first handler counts, so a value of 1 shows that it was the one kept and run; the
    // second would have left 0.
    EXPECT_EQ(first, 1);
}

TEST(ChapterPagesTest, MalformedPagesAreRejectedWithTheReason) {
    struct Case {
        // The text to parse, and the part of the logged error that gives the place and the reason.
        const char* json;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {R"([])", "test: root: expected an object"},
        {R"({"chapters":[{"title":"T"}]})", "chapters[0].scene: missing"},
        {R"({"chapters":[{"scene":"A"}]})", "chapters[0].title: missing"},
        {R"({"chapters":[{"scene":"A","title":""}]})", "chapters[0].title: must not be empty"},
        {R"({"chapters":[{"scene":"A","title":"T"},{"scene":"A","title":"U"}]})",
         "chapters[1].scene: \"A\" has two pages"},
        {R"({"chapters":[{"scene":"A","title":"T","lines":"x"}]})",
         "chapters[0].lines: expected a list"},
        {R"({"chapters":[{"scene":"A","title":"T","lines":["x",2]}]})",
         "chapters[0].lines[1]: expected a string"},
        {R"({"chapters":[{"scene":"A","title":"T","seconds":0}]})",
         "chapters[0].seconds: must be a number above 0"},
        {R"({"chapters":[{"scene":"A","title":"T","second":1}]})",
         "chapters[0]: unknown key 'second'"},
        {R"({"chapters":[{"scene":"A","title":"T","style":""}]})",
         "chapters[0].style: must not be empty"},
        {R"({"chapters":[{"scene":"A","title":"T","timeline":"../t.json"}]})",
         "chapters[0].timeline: must be a file inside the data folder"},
        {R"({"chapters":[{"scene":"A","title":"T","timelines":{"end":"/etc/t.json"}}]})",
         "chapters[0].timelines.end: must be a file inside the data folder"},
        {R"({"chapters":[{"scene":"A","title":"T","timelines":["t.json"]}]})",
         "chapters[0].timelines: expected an object"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The second argument names the source in the messages, as in "test: root: expected an
        // object".
        EXPECT_FALSE(ChapterPages::Parse(c.json, "test")) << c.json;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason)) << c.json;
    }
    const auto pages = ChapterPages::Parse(R"({"chapters":[{"scene":"A","title":"T"}]})", "test");
    ASSERT_TRUE(pages);
    // The page gives no seconds, so this is the default length.
    EXPECT_EQ(pages->Find("A")->seconds, 4);
    EXPECT_EQ(pages->Find("B"), nullptr);
}

}  // namespace

namespace {

TEST_F(ContentPackTest, TheStoreReviewPromptIsAnsweredByTappingAStar) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(BootTo("Chapter1")) << ScreenReader::Describe();
    // Opens the prompt directly, so the test need not play on to the point in the story where it
    // would appear.
    AppStoreReview::AppStoreReviewManager::PullingReview();
    engine->RunFor(1);
    // The stars are pressed by label, and the label of this one is its number.
    Press("5");
    engine->RunFor(1);
    EXPECT_TRUE(Shows("Rate it")) << ScreenReader::Describe();
    Press("Not now");
    engine->RunFor(1);
    // Declining after the star also stores the prompt as answered. The test of the whole road sets
    // this same key beforehand to keep the prompt away.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppStoreReview"), 1);
    EXPECT_FALSE(Shows("Rate it"));
}

}  // namespace
