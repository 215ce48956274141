#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/ui/ScreenReader.h"
#include "wardrobe/ReDressHook.h"
#include "wardrobe/WardrobeWorld.h"

namespace {

using wardrobe_test::DesignEvents;

// The chooser's own events.
std::vector<std::string> ChooserEvents() {
    auto events = DesignEvents();
    std::erase_if(events, [](const std::string& e) { return e.rfind("CC_", 0) != 0; });
    return events;
}

// Outfits 0 (owned), 1 (Money 10), 2 (AD), 3 (Gem 30); hairstyles 0..3 likewise.
ChangeClothesData Offer(std::vector<ChangeClothesType> steps) {
    ChangeClothesData data;
    data.ccTypeArray = std::move(steps);
    data.OutfitIndexArray = {0, 1, 2, 3};
    data.HaircutIndexArray = {0, 1, 2, 3};
    data.HaircutColorIndexArray = {3, 2};
    data.MakeupIndexArray = {1};
    return data;
}

class ChangeClothesPanelTest : public wardrobe_test::WardrobeWorldTest {
protected:
    void Begin(std::vector<ChangeClothesType> steps = {ChangeClothesType::Outfit}) {
        moment = Moment(Offer(std::move(steps)));
        engine.Step();
        moment->ShowPanel();
        engine.Step();
        engine::Sdks::Calls().Clear();
    }
    OutfitPanel& Outfits() { return *chooser->outfitPanel; }

    ChangeClothesShow* moment = nullptr;
};

// The state of each slot, by ownership, buy type and the tickets held, as the badges show it.
TEST_F(ChangeClothesPanelTest, SlotStatesFollowOwnershipBuyTypeAndTickets) {
    struct Case {
        int tickets;
        bool ownSuit3;
        CC_ImageType expected[4];
    };
    const Case cases[] = {
        {0,
         false,
         {CC_ImageType::Unlock, CC_ImageType::Money, CC_ImageType::AD, CC_ImageType::Gem}},
        {2,
         false,
         {CC_ImageType::Unlock, CC_ImageType::Money, CC_ImageType::CT, CC_ImageType::Gem}},
        {1,
         true,
         {CC_ImageType::Unlock, CC_ImageType::Money, CC_ImageType::CT, CC_ImageType::Unlock}},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets);
        Game().clothTicketCount = c.tickets;
        if (c.ownSuit3) Player().SetReloadUnlock("suit3");
        DataManager::DataRefresh.Raise();
        for (int i = 0; i < 4; ++i) {
            const ChangeClothesItem& slot = Slot(Outfits(), i);
            EXPECT_EQ(slot.itemType, c.expected[i]) << "slot " << i;
            EXPECT_EQ(slot.adButtobObject->activeSelf(), c.expected[i] == CC_ImageType::AD);
            EXPECT_EQ(slot.ctButtobObject->activeSelf(), c.expected[i] == CC_ImageType::CT);
            EXPECT_EQ(slot.adCrownObject->activeSelf(),
                      c.expected[i] == CC_ImageType::AD || c.expected[i] == CC_ImageType::CT);
            EXPECT_EQ(slot.gemCrownObject->activeSelf(), c.expected[i] == CC_ImageType::Gem);
        }
    }
    EXPECT_EQ(Slot(Outfits(), 1).moneyCountText->text, "10");
    EXPECT_EQ(Slot(Outfits(), 3).price, 30);
}

// What the player reads on the chooser: names, badges and prices.
TEST_F(ChangeClothesPanelTest, ScreenShowsSlotsWithBadgesAndPrices) {
    Begin();
    const std::string screen = engine::ScreenReader::Describe();
    EXPECT_NE(screen.find("\"suit1\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("Money"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Watch an ad"), std::string::npos) << screen;
    EXPECT_NE(screen.find("+2 crowns"), std::string::npos) << screen;
    EXPECT_NE(screen.find("+1000 coins"), std::string::npos) << "the coin bubble opens with it";
}

// A tap by the slot's state: exact balances, the outfit worn, the events.
TEST_F(ChangeClothesPanelTest, TapEffectsByKind) {
    struct Case {
        const char* name;
        int slot;
        int money, gems, tickets;
        int moneyAfter, gemsAfter, ticketsAfter, crownsAfter;
        int outfitAfter;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"owned", 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"money", 1, 25, 0, 0, 15, 0, 0, 0, 1, {"CC_Outfit01_1_Money"}},
        {"money short", 1, 9, 0, 0, 9, 0, 0, 0, 0, {}},
        {"ticket", 2, 0, 0, 2, 0, 0, 1, 1, 2, {"CC_Outfit01_2_CT"}},
        {"gems exact", 3, 0, 30, 0, 0, 0, 0, 2, 3, {"CC_Outfit01_3_Gem"}},
        {"gems short", 3, 0, 29, 0, 0, 29, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().money = c.money;
        Game().gemCount = c.gems;
        Game().clothTicketCount = c.tickets;
        Game().crown = 0;
        Player() = PlayerData{};
        Begin();
        engine::Sdks::Calls().Clear();
        Slot(Outfits(), c.slot).SelectButton();
        EXPECT_EQ(Game().money, c.moneyAfter);
        EXPECT_EQ(Game().gemCount, c.gemsAfter);
        EXPECT_EQ(Game().clothTicketCount, c.ticketsAfter);
        EXPECT_EQ(Game().crown, c.crownsAfter);
        EXPECT_EQ(Player().outfitIndex, c.outfitAfter);
        EXPECT_EQ(avatar->WornLook().outfit, "suit" + std::to_string(c.outfitAfter));
        EXPECT_EQ(ChooserEvents(), c.events);
        const bool offered = Open(UIName::StarterPackPanel) || Open(UIName::Gems100DiscountPanel);
        EXPECT_EQ(offered, std::string(c.name) == "gems short") << "the out-of-gems offer";
        UIManager::UI->CloseAllPanel();
    }
}

// An advertisement slot pays only in the reward: a crown, the item, both events.
TEST_F(ChangeClothesPanelTest, AdvertisementUnlocksInItsReward) {
    Begin();
    Slot(Outfits(), 2).SelectButton();
    EXPECT_EQ(Player().outfitIndex, 0);
    EXPECT_EQ(Game().crown, 0);
    engine.RunFor(1.5);
    EXPECT_EQ(Player().outfitIndex, 2);
    EXPECT_EQ(Game().crown, 1);
    EXPECT_TRUE(Player().GetReloadUnlock("suit2"));
    const auto events = DesignEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "CC_Outfit01_2_AD");
    EXPECT_EQ(events.back(), "outlook_ads");
    // The slot turns owned at the refresh; a second tap selects it free.
    EXPECT_EQ(Slot(Outfits(), 2).itemType, CC_ImageType::Unlock);
}

TEST_F(ChangeClothesPanelTest, AnalyticsNamePadsTheLevelButNeverCutsIt) {
    Begin({ChangeClothesType::HaircutColor});
    ChangeClothesItem& slot = Slot(*chooser->haircutColorPanel, 2);
    for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{
             {7, "CC_HairColor07_2_"}, {123, "CC_HairColor123_2_"}}) {
        Game().level = level;
        EXPECT_EQ(slot.AnalyticsName(), name);
    }
}

// The steps in the moment's order with their cues; Next moves on without a choice; after the
// last the chooser closes and the scene goes on.
TEST_F(ChangeClothesPanelTest, StepsFollowTheMomentAndEndIt) {
    Begin({ChangeClothesType::Haircut, ChangeClothesType::Makeup});
    EXPECT_TRUE(chooser->haircutPanel->gameObject().activeSelf());
    EXPECT_FALSE(chooser->outfitPanel->gameObject().activeSelf());
    chooser->haircutPanel->NextStepButton();
    EXPECT_TRUE(chooser->makeupPanel->gameObject().activeSelf());
    chooser->makeupPanel->NextStepButton();
    EXPECT_EQ(cues, (std::vector<std::string>{"hair", "makeup", "closed"}));
    EXPECT_FALSE(Open(UIName::ChangeClothesPanel));
    EXPECT_TRUE(Open(UIName::ADPapawPanel)) << "the bubble stays";
    EXPECT_FALSE(chooser->ccData.has_value());

    // Opened again in the scene without a description: it ends at once.
    cues.clear();
    moment->ShowPanel();
    EXPECT_EQ(cues, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(Open(UIName::ChangeClothesPanel));
}

TEST_F(ChangeClothesPanelTest, EmptyMomentEndsAtOnce) {
    Begin({});
    EXPECT_EQ(cues, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(Open(UIName::ChangeClothesPanel));
}

// Slots beyond a short list are hidden; a step with no list keeps its slots, but a tap on one
// has nothing to select: no charge, no advertisement, no event.
TEST_F(ChangeClothesPanelTest, SlotsWithoutAnOfferedItemAreInert) {
    Game().money = 500;
    Begin(
        {ChangeClothesType::HaircutColor, ChangeClothesType::Makeup, ChangeClothesType::Necklace});
    EXPECT_TRUE(Slot(*chooser->haircutColorPanel, 1).gameObject().activeSelf());
    EXPECT_FALSE(Slot(*chooser->haircutColorPanel, 2).gameObject().activeSelf());
    ChangeClothesItem& necklace = Slot(*chooser->necklacePanel, 0);
    necklace.itemType = CC_ImageType::Money;
    necklace.price = 10;
    necklace.SelectButton();
    EXPECT_EQ(Game().money, 500);
    EXPECT_TRUE(DesignEvents().empty());
    EXPECT_EQ(Player().necklaceIndex, 0);
}

// A new outfit flies into the closet once; its entry shows at once and the counter changes when
// the icon arrives. An owned outfit flies nothing.
TEST_F(ChangeClothesPanelTest, NewOutfitFliesIntoTheCloset) {
    Game().money = 100;
    UIManager::UI->OpenPanel(UIName::ClothAndHandPanel);
    Begin();
    EXPECT_FALSE(closet->clothItems[1]->gameObject().activeSelf());
    EXPECT_EQ(closet->clothCountText->text, "1/12");
    Slot(Outfits(), 1).SelectButton();
    EXPECT_TRUE(closet->clothItems[1]->gameObject().activeSelf());
    EXPECT_TRUE(closet->followFX->activeSelf());
    engine.RunFor(1.1);
    EXPECT_EQ(closet->clothCountText->text, "1/12");
    engine.RunFor(0.1);
    EXPECT_EQ(closet->clothCountText->text, "2/12");
    engine.RunFor(1.3);
    EXPECT_FALSE(closet->followFX->activeSelf());
    EXPECT_EQ(closet->FXImages.size(), 1u);

    Slot(Outfits(), 0).SelectButton();
    Slot(Outfits(), 1).SelectButton();
    EXPECT_FALSE(closet->followFX->activeSelf());
    EXPECT_EQ(Game().money, 90) << "owned now: free";
}

// A drag across the screen turns the avatar about its own up axis; the other way, back.
TEST_F(ChangeClothesPanelTest, DragTurnsTheAvatar) {
    Begin();
    auto& input = engine->Input();
    const float width = static_cast<float>(engine->DeviceInfo().screenWidth);
    input.PointerDown({100, 100});
    engine.Step();
    input.PointerMove({100 + width * 0.01f, 100});
    engine.Step();
    // One axis unit in one frame: 180 degrees a second for 1/60 s, to the left.
    EXPECT_NEAR(avatar->transform().localEulerAngles().y, 360 - 3, 1e-2);
    input.PointerMove({100, 100});
    engine.Step();
    EXPECT_NEAR(avatar->transform().localRotation.w, 1, 1e-5);
    input.PointerUp({100, 100});
    engine.Step();
}

}  // namespace
