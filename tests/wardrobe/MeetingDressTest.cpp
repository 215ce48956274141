/*
 * Plays the five-step dress-up of DressUpGames::BuildMeetingDress against a heroine built beside
 * it. SelectButton dresses the avatar at once when the slot is free or a ticket pays, and after
 * the reward when an advertisement does. NextButton hides the step and writes the choice to the
 * player record, and the following step appears after a delay on the game clock. Offers are
 * counted from the recorded analytics calls, so a fresh count needs a Clear first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DressUpGames.h"
#include "wardrobe/WardrobeWorld.h"
#include "wardrobe/meeting/VarrinHouseMeetingGame_Panel.h"

namespace {

using wardrobe_test::DesignEvents;
using Look = PlayerReloadingScript::Look;

class MeetingDressTest : public wardrobe_test::WardrobeWorldTest {
protected:
    // The avatar is built first because the panel is given it to dress. After the step an offer
    // due at the outfit step is already logged.
    void Begin() {
        {
            engine::Engine::BuildScope scope(*engine);
            avatar = BuildHeroine(nullptr, catalogue);
            root = DressUpGames::BuildMeetingDress(catalogue, avatar, [this] { ++ended; });
        }
        engine.Step();
    }
    // Numbers the steps in the order a visit shows them, from 0 for the outfit to 4 for the
    // necklace; i must stay in that range.
    VarrinHouseMeetingGame_Step& Step(int i) {
        const engine::Handle<VarrinHouseMeetingGame_Step>* steps[] = {
            &root->outfitPanel, &root->haircutPanel, &root->haircutColorPanel, &root->makeupPanel,
            &root->necklacePanel};
        return **steps[i];
    }
    bool Shown(int i) { return Step(i).gameObject().activeSelf(); }
    // Counts the starter-pack offers logged since the last Clear. The cloth-ticket offer does not
    // log this event, so it leaves the count alone.
    int Offers() {
        int opened = 0;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
            if (call.args["id"] == "clothChanging_Show_KRV_Starter") ++opened;
        }
        return opened;
    }

    VarrinHouseMeetingGame_Panel* root = nullptr;
    int ended = 0;
};

// Step by step with tickets in hand (so no offer opens): the slots' entries, the avatar's look
// after a tap, the field Next writes, and when the next step appears; one paused interval shows
// the delays stand still.
TEST_F(MeetingDressTest, StepsPlaceDressAndStoreTheirChoices) {
    Game().clothTicketCount = 5;
    Begin();
    struct Case {
        int slot;  // 0-based
        const char* icon;
        int stored;
        double delay;  // until the next step appears
    };
    // A slot is a position on the screen, not a catalogue index: slot 0 of the outfit step shows
    // icon_suit8, so tapping it must store 8. The last delay is unused, as no step follows the
    // necklace.
    const Case cases[] = {
        {0, "icon_suit8", 8, 1.0}, {2, "icon_hair3", 3, 0.5}, {1, "colour2", 2, 0.5},
        {0, "makeup0", 0, 1.0},    {2, "necklace3", 3, 0},
    };
    EXPECT_TRUE(Shown(0));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        VarrinHouseMeetingGame_Step& step = Step(i);
        EXPECT_EQ(step.iconImages[static_cast<std::size_t>(c.slot)]->sprite->name, c.icon);
        step.SelectButton(c.slot);
        step.NextButton();
        EXPECT_FALSE(Shown(i));
        if (i == 4) break;
        // Stops 0.1 s short of the delay; the 0.15 s further down then passes it by 0.05 s. For
        // the outfit step that is 0.9 s and 1.05 s around a delay of 1.0 s, the two paused seconds
        // adding nothing.
        engine.RunFor(c.delay - 0.1);
        EXPECT_FALSE(Shown(i + 1));
        if (i == 0) {
            engine->Clock().SetTimeScale(0);
            engine.RunFor(2);
            EXPECT_FALSE(Shown(1)) << "the delay stands still while paused";
            engine->Clock().SetTimeScale(1);
        }
        engine.RunFor(0.15);
        EXPECT_TRUE(Shown(i + 1));
    }
    const PlayerData& player = Player();
    EXPECT_EQ(player.outfitIndex, 8);
    EXPECT_EQ(player.hairIndex, 3);
    EXPECT_EQ(player.hairColorIndex, 2);
    EXPECT_EQ(player.makeupIndex, 0);
    EXPECT_EQ(player.necklaceIndex, 3);
    const Look look = avatar->WornLook();
    EXPECT_EQ(look.outfit, "suit8");
    EXPECT_EQ(look.hair, "hair3");
    EXPECT_EQ(look.hairColor, "colour2");
    EXPECT_EQ(look.makeup, "makeup0");
    EXPECT_EQ(look.necklace, "chain3");
    EXPECT_EQ(Game().clothTicketCount, 3) << "two locked slots opened by ticket";
    EXPECT_EQ(Offers(), 0);
    EXPECT_FALSE(Player().GetReloadUnlock("suit8"));
    // The end callback comes about 3 s after the last Next: not yet at 2.9 s, once at 3.1 s.
    engine.RunFor(2.9);
    EXPECT_EQ(ended, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(ended, 1);
}

TEST_F(MeetingDressTest, NecklaceStepCanBeLeftAtOnce) {
    Game().clothTicketCount = 1;
    Begin();
    for (int i = 0; i < 4; ++i) {
        Step(i).SelectButton(0);
        Step(i).NextButton();
        engine.RunFor(1.1);
    }
    ASSERT_TRUE(Step(4).nextButton->gameObject().activeSelf());
    Step(4).NextButton();
    // With no slot tapped, Next still stores a necklace, index 1, while the avatar keeps chain0.
    EXPECT_EQ(Player().necklaceIndex, 1);
    EXPECT_EQ(avatar->WornLook().necklace, "chain0") << "not dressed by Next";
}

// The offer opens once a visit, at the first step shown while no ticket is held.
TEST_F(MeetingDressTest, OfferOpensOnceWhenNoTicketIsHeld) {
    struct Case {
        const char* name;
        int tickets;
        bool spendInOutfit;
        int offersAtOutfit, offersAtHair;
    };
    // Both counts are running totals, so 1 then 1 means the hair step added no second offer. With
    // one ticket, the tap on slot 1 leaves 0 and the hair step offers; with two, one remains and
    // nothing opens.
    const Case cases[] = {
        {"none held", 0, false, 1, 1},
        {"last spent", 1, true, 0, 1},
        {"one kept", 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sdks::Calls().Clear();
        Game().clothTicketCount = c.tickets;
        Begin();
        EXPECT_EQ(Offers(), c.offersAtOutfit);
        if (c.spendInOutfit) Step(0).SelectButton(1);
        Step(0).SelectButton(0);
        Step(0).NextButton();
        EXPECT_EQ(Offers(), c.offersAtHair);
        Step(1).SelectButton(0);
        Step(1).NextButton();
        EXPECT_EQ(Offers(), c.offersAtHair) << "at most once a visit";
        engine::GameObject::Destroy(&root->gameObject());
        engine::GameObject::Destroy(&avatar->gameObject());
        UIManager::UI->CloseAllPanel();
        engine.Step();
    }
    Game().isNoADS = true;
    Game().clothTicketCount = 0;
    engine::Sdks::Calls().Clear();
    Begin();
    EXPECT_TRUE(Open(UIName::ClothTicketPanel));
    EXPECT_EQ(Offers(), 0);
}

// Badges follow the tickets at each refresh until a slot is opened; an opened slot is free for
// the rest of the visit; a ticket tap with none left spends nothing.
TEST_F(MeetingDressTest, LockedSlotsByTicketOrAdvertisement) {
    Begin();
    VarrinHouseMeetingGame_Step& outfit = Step(0);
    EXPECT_TRUE(outfit.adObjects[1]->activeSelf());
    EXPECT_FALSE(outfit.ctObjects[2]->activeSelf());
    Game().clothTicketCount = 1;
    DataManager::DataRefresh.Raise();
    EXPECT_TRUE(outfit.ctObjects[1]->activeSelf());
    EXPECT_TRUE(outfit.ctObjects[2]->activeSelf());

    outfit.SelectButton(1);
    // The slot is open by now, so this tap neither spends nor starts an advertisement although no
    // ticket is left; the single outlook_ads counted below belongs to slot 2.
    outfit.SelectButton(1);
    EXPECT_EQ(Game().clothTicketCount, 0);
    EXPECT_EQ(avatar->WornLook().outfit, "suit9");
    EXPECT_FALSE(outfit.ctObjects[1]->activeSelf());
    EXPECT_TRUE(outfit.adObjects[2]->activeSelf()) << "the refresh after the last ticket";

    outfit.SelectButton(2);
    EXPECT_EQ(avatar->WornLook().outfit, "suit9") << "nothing before the reward";
    engine.RunFor(1.5);
    EXPECT_EQ(avatar->WornLook().outfit, "suit10");
    EXPECT_FALSE(outfit.adObjects[2]->activeSelf());
    const auto events = DesignEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Cloth Ticket"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "outlook_ads"), 1);
    EXPECT_EQ(Game().crown, 0);
}

}  // namespace
