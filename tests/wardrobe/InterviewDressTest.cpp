#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DressUpGames.h"
#include "wardrobe/WardrobeWorld.h"
#include "wardrobe/interview/InterviewDressPanel.h"

namespace {

using wardrobe_test::DesignEvents;

class InterviewDressTest : public wardrobe_test::WardrobeWorldTest {
protected:
    // The dress-up as the chapter scene starts it: shown, set up before its first frame.
    void Start() {
        engine::Engine::BuildScope scope(*engine);
        panel = DressUpGames::BuildInterviewDress(catalogue, [this] { ++done; });
    }
    void Begin() {
        Start();
        engine.Step(2);
        engine::Sdks::Calls().Clear();
    }

    InterviewDressPanel* panel = nullptr;
    int done = 0;
};

// The offer of a visit: the starter pack (with its funnel event) while advertisements are on,
// whatever the tickets; the cloth-ticket offer without tickets once they are off.
TEST_F(InterviewDressTest, OfferMatrix) {
    struct Case {
        bool noAds;
        int tickets;
        UIName opened;
        bool funnel;
    };
    const Case cases[] = {
        {false, 0, UIName::StarterPackPanel, true},
        {false, 3, UIName::StarterPackPanel, true},
        {true, 0, UIName::ClothTicketPanel, false},
        {true, 2, UIName::VolumePanel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.noAds) + " " + std::to_string(c.tickets));
        UIManager::UI->CloseAllPanel();
        engine::Sdks::Calls().Clear();
        Game().isNoADS = c.noAds;
        Game().clothTicketCount = c.tickets;
        Start();
        engine.Step(2);
        EXPECT_EQ(Open(UIName::StarterPackPanel), c.opened == UIName::StarterPackPanel);
        EXPECT_EQ(Open(UIName::ClothTicketPanel), c.opened == UIName::ClothTicketPanel);
        const auto events = DesignEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "clothChanging_Show_KRV_Starter"),
                  c.funnel ? 1 : 0);
        engine::GameObject::Destroy(&panel->gameObject());
        engine.Step();
    }
}

TEST_F(InterviewDressTest, FreeOutfitsAndNext) {
    Begin();
    EXPECT_FALSE(panel->nextButton->gameObject().activeSelf());
    EXPECT_EQ(panel->outfitImage_2->sprite->name, "icon_suit2");
    panel->SelectOutfitButton_1();
    panel->SelectOutfitButton_2();
    EXPECT_TRUE(panel->nextButton->gameObject().activeSelf());
    panel->nextButton->onClick.Raise();
    EXPECT_EQ(Player().outfitIndex, 2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Player().GetReloadUnlock("suit2")) << "not added to the wardrobe";
}

// Outfit 3 with a ticket: one ticket, once a visit; without tickets: its advertisement.
TEST_F(InterviewDressTest, LockedOutfitOpensByTicketOrAdvertisement) {
    Game().clothTicketCount = 2;
    Begin();
    EXPECT_TRUE(panel->clothTicketButton->activeSelf());
    EXPECT_FALSE(panel->adButton->activeSelf());
    panel->SelectOutfitButton_3();
    panel->SelectOutfitButton_3();
    EXPECT_EQ(Game().clothTicketCount, 1);
    EXPECT_EQ(Player().outfitIndex, 3);
    EXPECT_FALSE(panel->clothTicketButton->activeSelf());
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Cloth Ticket"}));
    EXPECT_EQ(Game().crown, 0);

    // The next visit: locked again; no ticket now, so the advertisement pays.
    engine::GameObject::Destroy(&panel->gameObject());
    Game().clothTicketCount = 0;
    Player().outfitIndex = 0;
    Begin();
    EXPECT_TRUE(panel->adButton->activeSelf());
    panel->SelectOutfitButton_3();
    EXPECT_EQ(Player().outfitIndex, 0) << "nothing before the reward";
    engine.RunFor(1.5);
    EXPECT_EQ(Player().outfitIndex, 3);
    EXPECT_FALSE(panel->adButton->activeSelf());
    const auto events = DesignEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "outlook_ads"), events.end());
}

}  // namespace
