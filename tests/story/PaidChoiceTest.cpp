/*
 * Plays one dialogue menu with a plain, an advertisement and two gem choices on top of the booted
 * game manager, and checks what a press costs, grants and reports. Open() sets things up in a
 * fixed order: it writes the save, boots the scene, picks the price group, attaches the counters
 * and walks the conversation up to its menu. A test then presses a choice through DialogueDriver
 * and reads the outcome from the game data, the conversation state, the recorded analytics calls
 * and the show counts of the offer panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResponseTemplates.h"
#include "economy/ADTool.h"
#include "economy/GARemoteConfigsManager.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/DialogueDriver.h"
#include "engine/sdk/Sdks.h"
#include "shell/GameManager.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "story/DialogueADAction.h"
#include "story/StandardUIResponseButton_Gem.h"
#include "support/GameFixture.h"

namespace {

using engine::DialogueDriver;
using engine::DialogueManager;
using engine::GameObject;
using Phase = engine::ConversationState::Phase;

// The links of entry 1 fix the menu order, and all four choices lead to entry 9, so the text
// "Thanks." marks a choice as taken. Both gem prices are odd, so halving them shows the rounding:
// 7 becomes 3 and 1 becomes 0.
constexpr const char* kOffer = R"json({
  "actors": [{"id": 1, "name": "Player", "player": true}, {"id": 2, "name": "Host"}],
  "conversations": [{"id": 1, "title": "Offer", "actor": 2, "conversant": 1, "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "text": "Pick one.", "links": [2, 3, 4, 5]},
    {"id": 2, "actor": 1, "text": "Plain", "links": [9]},
    {"id": 3, "actor": 1, "text": "Ad", "fields": [{"title": "ShowAD", "value": ""}], "links": [9]},
    {"id": 4, "actor": 1, "text": "Seven", "fields": [{"title": "ShowGem", "value": "7"}], "links": [9]},
    {"id": 5, "actor": 1, "text": "One", "fields": [{"title": "ShowGem", "value": "1"}], "links": [9]},
    {"id": 9, "text": "Thanks."}
  ]}]
})json";

// Positions in the menu, counted from zero in the order of entry 1's links. Choose() takes these
// positions, not entry ids, so a change to the links has to be mirrored here.
enum Choice { kPlain = 0, kAd = 1, kSeven = 2, kOne = 3 };

class OfferPanel : public UIBase {
public:
    void Init() override {}
    void Show() override {
        UIBase::Show();
        ++shows;
    }
    int shows = 0;
};

// The shell's game manager with the offer panels of the out-of-gems router, and a conversation
// of one menu on the game's response menu. The bridge hooks are the ones the game manager fills.
engine::SceneCatalogue Scenes() {
    engine::SceneCatalogue catalogue;
    catalogue.Register("Boot", [] {
        auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->sceneConfig = SceneNameConfig{0, {"Chapter1", "Chapter2"}};
        auto* panels = GameObject::Create("UIManager")->AddComponent<UIManager>();
        for (UIName name :
             {UIName::StarterPackPanel, UIName::IAPShopPanel, UIName::Gems100DiscountPanel}) {
            GameObject* object = GameObject::Create(std::string(UINameToString(name)));
            panels->UIGroup.emplace_back(object->AddComponent<OfferPanel>());
            // The panels start inactive, which is why OffersShown() passes true to search inactive
            // objects as well.
            object->SetActive(false);
        }
        story_testing::BuildGameMenu();
    });
    return catalogue;
}

class PaidChoiceTest : public testing_support::GameFixture {
protected:
    PaidChoiceTest() : GameFixture(Scenes()) {
        DialogueManager::SetDatabase(
            engine::DialogueDatabaseLoader::LoadText(kOffer, "offer.json").database);
    }
    // The switch's own reset is not linked into this executable (nothing else calls into its
    // source file), so a test that turns advertisements off turns them on again.
    ~PaidChoiceTest() override { ADTool::SetIsCloseAllAD(true); }

    // Boots with `gems` at level 7 in the given price group and opens the menu.
    void Open(int gems, bool fullPrice = true, bool dogAdoptScene = false) {
        // The save has to be in the store before Boot() so that the game starts from it. The last
        // piece also closes the JSON object: Open(6) writes {"level":7,"gemCount":6}.
        store.SetString("GameData", "{\"level\":7,\"gemCount\":" + std::to_string(gems) +
                                        (dogAdoptScene ? ",\"isDogAdoptScene\":true}" : "}"));
        ASSERT_TRUE(engine->Boot("Boot"));
        engine.Step();
        engine->FindObjectOfType<UIManager>()->Init(nullptr);
        GARemoteConfigsManager::isRemoteConfigs = true;
        // Set before the conversation starts, because a gem button works out its price when the
        // menu shows it.
        GARemoteConfigsManager::_configs = GARemoteConfigs(true, fullPrice);
        // The counters are attached after the boot, so nothing that happens during start-up is
        // counted.
        VolumeTool::ClickButtonAction = [this] { ++clicks; };
        DataManager::DataRefresh.Add([this] { ++refreshes; });
        DataManager::CrownAnimation.Add([this](int count) { flyIns.push_back(count); });
        // A failed ASSERT returns from Open() alone, so the calling test would still run its
        // remaining lines.
        ASSERT_TRUE(DialogueManager::StartConversation("Offer"));
        ASSERT_TRUE(DialogueDriver::Continue());
        ASSERT_TRUE(InMenu());
    }
    static bool InMenu() {
        const auto* state = DialogueManager::CurrentState();
        return state != nullptr && state->phase == Phase::ShowingMenu;
    }
    static bool Proceeded() {
        const auto* state = DialogueManager::CurrentState();
        return state != nullptr && state->subtitle.text == "Thanks.";
    }
    // Gives the ids in call order since the last Clear(), repeats included, so tests can check
    // both order and count.
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> names;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
            names.push_back(call.args["id"].get<std::string>());
        }
        return names;
    }
    int OffersShown() {
        int shown = 0;
        for (OfferPanel* panel : engine->FindObjectsOfType<OfferPanel>(true)) shown += panel->shows;
        return shown;
    }
    // Refers to the live data rather than a copy, so reading it after a press shows the new
    // balance.
    GameData& game() { return *DataManager::_gameData; }

    int clicks = 0;
    int refreshes = 0;
    std::vector<int> flyIns;
};

TEST_F(PaidChoiceTest, PayingExactlyThePriceLeavesNoGemsAndGrantsTwoCrowns) {
    Open(7);
    // One show event for each of the two gem buttons. The button priced 1 also reports 007, so the
    // suffix is not the price; it agrees with the level 7 that Open() saves.
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Gem_Dialogue_Show007", "Gem_Dialogue_Show007"}));
    // Drops the two show events, so the list checked below holds just what the press reports.
    engine::Sdks::Calls().Clear();
    ASSERT_TRUE(DialogueDriver::Choose(kSeven));
    EXPECT_EQ(game().gemCount, 0);
    EXPECT_EQ(game().crown, 2);
    EXPECT_TRUE(Proceeded());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refreshes, 2);
    // The two crowns arrive as one animation of 2, not as two animations of 1.
    EXPECT_EQ(flyIns, std::vector<int>{2});
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Gem_Dialogue_Click007", "Gem_Dialogue_Purchased007"}));
    EXPECT_EQ(OffersShown(), 0);
}

TEST_F(PaidChoiceTest, TooFewGemsOpensTheOfferAndTakesNothing) {
    // One gem below the price of 7, the nearest balance that must be refused.
    Open(6);
    engine::Sdks::Calls().Clear();
    ASSERT_TRUE(DialogueDriver::Choose(kSeven));
    EXPECT_EQ(OffersShown(), 1);
    EXPECT_EQ(game().gemCount, 6);
    EXPECT_EQ(game().crown, 0);
    EXPECT_TRUE(InMenu()) << "the choice is not taken";
    EXPECT_EQ(clicks, 0);
    // The click is reported although the payment fails; what is absent is the purchase event.
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Gem_Dialogue_Click007"});
}

TEST_F(PaidChoiceTest, TheHalfPriceGroupIsChargedWhatTheButtonShows) {
    // Half of 7 is 3 in whole numbers, so three gems are exactly enough. Charging 7, or 4 from
    // rounding up, would not leave a balance of 0 here.
    Open(3, /*fullPrice=*/false);
    const auto shown = engine->FindObjectsOfType<StandardUIResponseButton_Gem>();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(DialogueDriver::Choose(kSeven));
    EXPECT_EQ(game().gemCount, 0) << "7 shows and costs 3";
    EXPECT_EQ(game().crown, 2);
    EXPECT_TRUE(Proceeded());
}

TEST_F(PaidChoiceTest, AHalvedPriceOfZeroIsTakenFreeAndStillGrantsCrowns) {
    Open(0, /*fullPrice=*/false);
    // The price 1 halves to 0, which a balance of 0 covers, so no offer opens. The reward does not
    // shrink with the price: it is still two crowns.
    ASSERT_TRUE(DialogueDriver::Choose(kOne));
    EXPECT_EQ(game().gemCount, 0);
    EXPECT_EQ(game().crown, 2);
    EXPECT_EQ(OffersShown(), 0);
    EXPECT_TRUE(Proceeded());
}

TEST_F(PaidChoiceTest, WithAdvertisementsOffAnAdvertisementChoiceIsTakenAtOnceWithACrown) {
    Open(0);
    // False is the value that turns advertisements off, whatever the name suggests; the fixture's
    // destructor passes true to undo it.
    ADTool::SetIsCloseAllAD(false);
    ASSERT_TRUE(DialogueDriver::Choose(kAd));
    EXPECT_EQ(game().crown, 1);
    EXPECT_EQ(flyIns, std::vector<int>{1});
    EXPECT_TRUE(Proceeded());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PaidChoiceTest, WithoutAReadyAdvertisementTheMenuStaysAndNothingIsGranted) {
    Open(0);
    // Choose() returns true because the button was pressed, not because the choice was taken. The
    // state check below tells the two apart.
    ASSERT_TRUE(DialogueDriver::Choose(kAd));
    EXPECT_EQ(game().crown, 0);
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PaidChoiceTest, ThePlainChoicePlaysTheClickFeedback) {
    Open(0);
    ASSERT_TRUE(DialogueDriver::Choose(kPlain));
    EXPECT_TRUE(Proceeded());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game().crown, 0);
}

TEST_F(PaidChoiceTest, GemEventsCarryTheDogAdoptionTagDuringThatTrip) {
    // With no gems the press stops at the click event. The tag takes the place of the 007 suffix
    // even though the level is still 7.
    Open(0, true, /*dogAdoptScene=*/true);
    ASSERT_TRUE(DialogueDriver::Choose(kSeven));
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Gem_Dialogue_ShowDogAdopt", "Gem_Dialogue_ShowDogAdopt",
                                        "Gem_Dialogue_ClickDogAdopt"}));
}

}  // namespace
