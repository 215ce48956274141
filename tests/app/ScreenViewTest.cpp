/*
 * Builds a small scene of stacked canvases, runs one engine step and checks how ScreenView lists
 * it as groups, as JSON and as text. The fixture's constructor makes the scene, and each test then
 * captures its own view of it. The expected numbers follow from the layout, so changing a name, a
 * position or the order in which objects are made can change the groups, the button numbers or the
 * quoted reasons.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/BootBar.h"
#include "app/ScreenView.h"
#include "shell/ShellUi.h"
#include "shell/base/ui/UIManager.h"
#include "support/TestEngine.h"

namespace {

using namespace shell_testing;

class PlainPanel : public UIBase {
public:
    void Init() override {}
};

// A chapter page with a free button and one that a popup's curtain covers, under an overlay
// with two open panels: the level panel with its button, and an empty money panel.
class ScreenViewTest : public ::testing::Test {
protected:
    ScreenViewTest() {
        engine::GameObject* chapter = MakeCanvas("Chapter", 0);
        MakeButton("Next", chapter, {0, -500}, "Next");
        MakeButton("Back", chapter, {0, -800}, "Back");
        MakeRect("Page", chapter, {0, 300}, {800, 100})
            ->AddComponent<engine::Text>("Once upon a time");
        engine::GameObject* overlay = MakeCanvas("Overlay", 1);
        auto* manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        engine::GameObject* level = MakeFill("LevelPanel", overlay);
        AddLabel(MakeRect("Title", level, {0, 700}, {600, 100}), "Text", "Level 3");
        MakeButton("Settings", level, {0, 500}, "Settings");
        // Both panels go into UIGroup by hand before the manager's Init runs, so it starts with
        // the complete list.
        manager->UIGroup.emplace_back(level->AddComponent<PlainPanel>());
        manager->UIGroup.emplace_back(MakeFill("MoneyPanel", overlay)->AddComponent<PlainPanel>());
        manager->Init({});
        engine::GameObject* popup = MakeCanvas("Popup", 2);
        // The curtain shares Next's position, (0, -500), on a later canvas, so it covers that
        // button. Back lies 300 lower, out of its reach, and keeps its number.
        MakeRect("Curtain", popup, {0, -500}, {600, 300})->AddComponent<engine::Image>();
        engine.Step();
    }

    testing_support::TestEngine engine;
    BootBar bar;
};

TEST_F(ScreenViewTest, OpenPanelsComeFirstAndOnlyWhatCanBePressedIsNumberedInThatOrder) {
    const ScreenView view = ScreenView::Capture(*engine, bar);
    ASSERT_EQ(view.Groups().size(), 3u);
    EXPECT_EQ(view.Groups()[0].name, "LevelPanel");
    EXPECT_EQ(view.Groups()[1].name, "MoneyPanel");
    EXPECT_TRUE(view.Groups()[1].panel);
    EXPECT_TRUE(view.Groups()[1].entries.empty());
    EXPECT_EQ(view.Groups()[2].name, "Chapter");
    EXPECT_FALSE(view.Groups()[2].panel);
    ASSERT_EQ(view.ButtonCount(), 2);
    EXPECT_EQ(view.ButtonPath(1), "Overlay/LevelPanel/Settings");
    EXPECT_EQ(view.ButtonPath(2), "Chapter/Back");
    // Numbers run from 1 to ButtonCount(), here 2, so 0 and 3 are the nearest ones outside and
    // give no path.
    EXPECT_FALSE(view.ButtonPath(0));
    EXPECT_FALSE(view.ButtonPath(3));

    const auto json = view.ToJson();
    // Next was made first in the chapter, so it is item 0 of the third group. It stays listed,
    // with a reason in place of a number.
    const auto& next = json["groups"][2]["items"][0];
    EXPECT_EQ(next["label"], "Next");
    EXPECT_FALSE(next.contains("button"));
    EXPECT_EQ(next["state"], "covered by Popup/Curtain");
}

TEST_F(ScreenViewTest, TextShowsNumbersAndWhyTheRestCannotBePressed) {
    const std::string text = ScreenView::Capture(*engine, bar).ToText();
    EXPECT_NE(text.find("[1] \"Settings\""), std::string::npos) << text;
    EXPECT_NE(text.find("[2] \"Back\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Next\" (covered by Popup/Curtain)"), std::string::npos) << text;
    EXPECT_NE(text.find("MoneyPanel (open, shows nothing)"), std::string::npos) << text;
    EXPECT_LT(text.find("Level 3"), text.find("Once upon a time")) << text;
}

}  // namespace
