#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScreenReader.h"
#include "wardrobe/ReDressHook.h"
#include "wardrobe/ShowClothAndHandPanel.h"
#include "wardrobe/WardrobeWorld.h"

namespace {

class ClothAndHandPanelTest : public wardrobe_test::WardrobeWorldTest {
protected:
    void ShowCloset() {
        UIManager::UI->ClosePanel(UIName::ClothAndHandPanel);
        UIManager::UI->OpenPanel(UIName::ClothAndHandPanel);
    }
    bool ClothTab() { return closet->clothGropu->gameObject().activeInHierarchy(); }
    bool HairTab() { return closet->hairGropu->gameObject().activeInHierarchy(); }
    float DrawerX() { return closet->selfPanel->anchoredPosition().x; }
};

TEST_F(ClothAndHandPanelTest, TabsShowFromTheirLevelsOrOnceRevealed) {
    struct Case {
        int level;
        bool showCloth, showHair;
        bool cloth, hair;
    };
    const Case cases[] = {
        {2, false, false, false, false}, {3, false, false, true, false},
        {5, false, false, true, false},  {6, false, false, true, true},
        {1, false, true, false, true},   {1, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Game().level = c.level;
        Player().isShowCloth = c.showCloth;
        Player().isShowHair = c.showHair;
        ShowCloset();
        EXPECT_EQ(ClothTab(), c.cloth);
        EXPECT_EQ(HairTab(), c.hair);
    }
}

// A scene marker reveals a tab for good (it is saved with the record); one that hides the
// closet keeps it away while the avatars still follow the chooser.
TEST_F(ClothAndHandPanelTest, SceneMarkerRevealsOrHides) {
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<ShowClothAndHandPanel>();
    EXPECT_FALSE(Player().isShowHair);
    auto* reveal = engine::GameObject::Create("Reveal");
    reveal->SetActive(false);
    reveal->AddComponent<ShowClothAndHandPanel>()->isStartShowHair = true;
    reveal->SetActive(true);
    EXPECT_TRUE(Player().isShowHair);
    engine::GameObject::DestroyImmediate(reveal);

    marker->isHide = true;
    ShowCloset();
    Moment({});
    engine.Step();
    EXPECT_FALSE(Open(UIName::ClothAndHandPanel));
    Player().outfitIndex = 4;
    ReDressHook::ChangeClothesAction.Raise();
    EXPECT_EQ(avatar->WornLook().outfit, "suit4");
}

// A tab slides the drawer in (no touches inside while it slides), the other tab only comes to
// the front, the same tab again slides it out.
TEST_F(ClothAndHandPanelTest, TabsSlideTheDrawer) {
    Game().level = 6;
    ShowCloset();
    const float in = closet->selfShowPosition.x;
    EXPECT_EQ(DrawerX(), 0);
    closet->clothButton->onClick.Raise();
    EXPECT_FALSE(closet->selfGroup->interactable);
    engine.RunFor(0.25);
    EXPECT_GT(DrawerX(), 0);
    engine.RunFor(0.3);
    EXPECT_EQ(DrawerX(), in);
    EXPECT_TRUE(closet->selfGroup->interactable);
    EXPECT_EQ(closet->showPanelID, ClothAndHandPanel::kClothGroupID);

    closet->hairButton->onClick.Raise();
    EXPECT_TRUE(closet->selfGroup->interactable) << "no slide";
    EXPECT_EQ(closet->hairGropu->GetSiblingIndex(), closet->selfPanel->childCount() - 1);
    closet->hairButton->onClick.Raise();
    engine.RunFor(0.6);
    EXPECT_EQ(DrawerX(), 0);
    EXPECT_EQ(closet->showPanelID, 0);
    EXPECT_FALSE(closet->isShowPanel);
}

// An entry wears its item once; the worn one changes nothing. The screen lists the owned
// entries and the counters.
TEST_F(ClothAndHandPanelTest, EntriesSwitchTheLookThroughTheHook) {
    Player().SetReloadUnlock("suit2");
    Player().SetReloadUnlock("hair3");
    Game().level = 6;
    ShowCloset();
    Moment({});
    engine.Step();
    int raises = 0;
    ReDressHook::ChangeClothesAction.Add([&] { ++raises; });
    closet->clothItems[0]->ClothButton();
    EXPECT_EQ(raises, 0);
    closet->clothItems[2]->ClothButton();
    closet->hairItems[3]->HairButton();
    EXPECT_EQ(raises, 2);
    EXPECT_EQ(avatar->WornLook().outfit, "suit2");
    EXPECT_EQ(avatar->WornLook().hair, "hair3");
    EXPECT_EQ(Player().outfitIndex, 2);
    EXPECT_EQ(Player().hairIndex, 3);

    // Owned after start-up, not by the chooser: counted, listed from the next start-up or once
    // the chooser's fly-in reveals it.
    closet->clothButton->onClick.Raise();
    engine.RunFor(0.6);
    std::string screen = engine::ScreenReader::Describe();
    EXPECT_NE(screen.find("\"Outfits\" \"2/12\""), std::string::npos) << screen;
    EXPECT_EQ(screen.find("\"suit2\""), std::string::npos) << screen;
    closet->PlusNewCloth(2, {});
    screen = engine::ScreenReader::Describe();
    EXPECT_NE(screen.find("\"suit2\""), std::string::npos) << screen;
    EXPECT_EQ(screen.find("\"suit3\""), std::string::npos) << "not owned, not listed";
}

// The closing of every panel at a scene change drops this scene's avatars from the hook; the
// next scene's avatars subscribe when they start and show the new look.
TEST_F(ClothAndHandPanelTest, HookLastsOneSceneAtATime) {
    Moment({});
    engine.Step();
    PlayerReloadingScript* old = avatar;
    UIManager::UI->CloseAllPanel();
    Player().outfitIndex = 5;
    ReDressHook::ChangeClothesAction.Raise();
    EXPECT_EQ(old->WornLook().outfit, "suit0") << "a mid-scene clearing stops the re-dress";

    Manager().SetSceneDataName();
    Manager().LoadingNextScene();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "Chapter2");
    auto* next = BuildHeroine(nullptr, catalogue);
    engine.Step();
    EXPECT_EQ(next->WornLook().outfit, "suit5");
    Player().outfitIndex = 6;
    ReDressHook::ChangeClothesAction.Raise();
    EXPECT_EQ(next->WornLook().outfit, "suit6");
}

}  // namespace
