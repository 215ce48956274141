/*
 * Checks the text listing of what is visible on the screen and the pressing of buttons by label or
 * path. SetUp builds one scene that mixes visible elements with ones that must stay out of the
 * listing, and the tests compare against its exact contents and order. Read and Describe give the
 * elements in drawing order, so the tests reach them by index: 2 is the Continue button. A
 * successful Press only queues a touch, and the engine has to be stepped before the click arrives,
 * whereas a refused one explains itself in its error.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/Slider.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScreenItem;
using engine::ScreenReader;
using engine::Sprite;

class ScreenReaderTest : public ui_testing::UiFixture {
protected:
    // The listing follows the order of creation here, so moving or adding a visible element shifts
    // the indexes and the expected text in the tests below.
    void SetUp() override {
        GameObject* overlay = MakeCanvas("Overlay");
        GameObject* panel = MakeRect("LevelPanel", overlay, {}, {0, 0});
        RectTransform::Of(*panel)->FillParent();
        MakeRect("Title", panel, {0, 600}, {600, 100})
            ->AddComponent<engine::Text>("<b>Level</b> 3");
        MakeImage("Coin", panel, {-400, 600}, {80, 80})->sprite = Sprite::Named("coin");
        continueButton = MakeButton("ContinueButton", panel, {0, -200}, {300, 120}, "Continue");
        // The price is a child of the button, so its text is listed as a second label on the
        // button's line and not as an item of its own.
        MakeRect("Price", &continueButton->gameObject(), {0, -40}, {100, 40})
            ->AddComponent<engine::Text>("x5");
        engine::Image* bar = MakeImage("Progress", panel, {0, 0}, {400, 40});
        bar->sprite = Sprite::Named("bar");
        bar->type = engine::Image::Type::Filled;
        bar->fillAmount = 0.5f;
        GameObject* loading = MakeRect("Loading", panel, {0, -600}, {400, 40});
        // The object carries an image as well as a slider, yet it must be listed once, as the
        // slider.
        loading->AddComponent<engine::Image>();
        loading->AddComponent<engine::Slider>()->value = 0.4f;
        MakeImage("Backdrop", panel, {0, 300}, {800, 200});  // no sprite: not read

        GameObject* hidden = MakeRect("Faded", panel, {-350, -400}, {200, 200});
        // Alpha 0 on the group hides its whole subtree, so the "Secret" button inside is neither
        // listed nor found by Press.
        hidden->AddComponent<engine::CanvasGroup>()->alpha = 0;
        MakeButton("Secret", hidden, {}, {200, 100}, "Secret");
        GameObject* closed = MakeRect("Closed", panel, {}, {200, 200});
        MakeRect("Note", closed, {}, {100, 100})->AddComponent<engine::Text>("closed");
        closed->SetActive(false);
        // Two siblings share the name "Item", so their paths need an index: the first keeps the
        // bare name and the second becomes "Item[1]".
        for (const auto& [text, y] : {std::pair{"a", 0.0f}, std::pair{"b", 100.0f}}) {
            MakeRect("Item", panel, {400, y}, {50, 50})->AddComponent<engine::Text>(text);
        }
    }

    // An invisible touch blocker over the whole screen, on a canvas above.
    void AddBlocker() {
        GameObject* blocker = MakeCanvas("Blocker", 10);
        GameObject* shade = MakeRect("Shade", blocker, {}, {0, 0});
        RectTransform::Of(*shade)->FillParent();
        // Fully clear, yet still a raycast target: it stops touches without being listed itself.
        shade->AddComponent<engine::Image>()->color = engine::Color::Clear();
    }

    engine::Button* continueButton = nullptr;
};

TEST_F(ScreenReaderTest, ListsWhatIsSeenInDrawingOrderWithPaths) {
    // Markup is stripped from the labels, as "<b>Level</b> 3" becomes "Level 3". The hidden,
    // inactive and sprite-less elements are missing, which leaves seven lines.
    EXPECT_EQ(ScreenReader::Describe(),
              "[text] \"Level 3\" Overlay/LevelPanel/Title\n"
              "[image] coin Overlay/LevelPanel/Coin\n"
              "[button] \"Continue\" \"x5\" Overlay/LevelPanel/ContinueButton\n"
              "[image] bar Overlay/LevelPanel/Progress\n"
              "[slider] 0.40 Overlay/LevelPanel/Loading\n"
              "[text] \"a\" Overlay/LevelPanel/Item\n"
              "[text] \"b\" Overlay/LevelPanel/Item[1]\n");
    const auto items = ScreenReader::Read();
    ASSERT_EQ(items.size(), 7u);
    // For a filled image the value is its fill amount.
    EXPECT_FLOAT_EQ(items[3].value, 0.5f);
    EXPECT_TRUE(items[2].pressable());
    // Centres are in screen pixels: the button sits 200 below the middle of a 1080 x 1920 screen,
    // so y is 960 - 200 = 760.
    EXPECT_FLOAT_EQ(items[2].center.x, 540);
    EXPECT_FLOAT_EQ(items[2].center.y, 760);
}

TEST_F(ScreenReaderTest, PressesByLabelOrPathAsATouchWould) {
    auto result = ScreenReader::Press("Continue");
    ASSERT_TRUE(result.pressed) << result.error;
    EXPECT_TRUE(clicks.empty()) << "the touch lands in the coming frames";
    engine.Step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"ContinueButton"});

    result = ScreenReader::Press("Overlay/LevelPanel/ContinueButton");
    ASSERT_TRUE(result.pressed) << result.error;
    engine.Step(2);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ScreenReaderTest, RefusesButtonsThatATouchWouldNotReach) {
    struct Case {
        const char* key;
        std::string error;
    };
    continueButton->interactable = false;
    // The object name "Ok" and the label "OK" differ in case on purpose of the check: the key "OK"
    // finds both buttons by label, while the error lists them by path. This first button overlaps
    // the faded "Secret" one and is drawn later, so it is the one a touch reaches.
    MakeButton("Ok", engine->FindGameObject("LevelPanel"), {-300, -400}, {100, 100}, "OK");
    MakeButton("Ok", engine->FindGameObject("LevelPanel"), {300, -400}, {100, 100}, "OK");
    const Case cases[] = {
        {"Continue", "\"Continue\" (Overlay/LevelPanel/ContinueButton) is not interactable"},
        {"Secret", "no button \"Secret\" is on the screen"},
        {"OK", "\"OK\" matches several buttons: Overlay/LevelPanel/Ok, Overlay/LevelPanel/Ok[1]"},
    };
    for (const Case& c : cases) {
        const auto result = ScreenReader::Press(c.key);
        EXPECT_FALSE(result.pressed);
        EXPECT_EQ(result.error, c.error);
    }
    // The indexed path settles what the shared label could not.
    EXPECT_TRUE(ScreenReader::Press("Overlay/LevelPanel/Ok[1]").pressed);
}

// A path is matched from the button up, name by name: only the whole path, with its indexes as
// Read spells them, names a button.
TEST_F(ScreenReaderTest, OnlyAWholePathNamesAButton) {
    MakeButton("Ok", engine->FindGameObject("LevelPanel"), {-300, -400}, {100, 100}, "OK");
    MakeButton("Ok", engine->FindGameObject("LevelPanel"), {300, -400}, {100, 100}, "OK");
    // Near misses of a real path: a missing, extra, cut or empty name, an index of 0 where the
    // plain name is used, an index past the last button, and one with a leading zero. The bare
    // "ContinueButton" fails too, being an object name and neither a label nor a whole path.
    for (const char* key :
         {"LevelPanel/ContinueButton", "Overlay/LevelPanel/ContinueButto",
          "verlay/LevelPanel/ContinueButton", "X/Overlay/LevelPanel/ContinueButton",
          "Overlay//LevelPanel/ContinueButton", "Overlay/LevelPanel/ContinueButton[0]",
          "Overlay/LevelPanel/Ok[2]", "Overlay/LevelPanel/Ok[01]", "Overlay/LevelPanel[0]/Ok",
          "ContinueButton"}) {
        SCOPED_TRACE(key);
        const auto result = ScreenReader::Press(key);
        EXPECT_FALSE(result.pressed);
        EXPECT_EQ(result.error, "no button \"" + std::string(key) + "\" is on the screen");
    }
    // The first "Ok" sits left of the centre, the second right.
    for (const auto& [key, x] : {std::pair{"Overlay/LevelPanel/Ok", 240.0f},
                                 std::pair{"Overlay/LevelPanel/Ok[1]", 840.0f}}) {
        ASSERT_TRUE(ScreenReader::Press(key).pressed) << key;
        // Lets the queued touch finish before its position is read and the next press begins. The
        // x values are 540 - 300 and 540 + 300.
        engine.Step(2);
        EXPECT_FLOAT_EQ(engine->Input().PointerPosition().x, x) << key;
    }
    // Exactly two clicks also shows that none of the refused keys above left a touch behind.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
}

TEST_F(ScreenReaderTest, ButtonUnderAnInvisibleBlockerIsCoveredAndNotPressed) {
    AddBlocker();
    const auto items = ScreenReader::Read();
    ASSERT_EQ(items.size(), 7u) << "the clear blocker itself is not seen";
    EXPECT_FALSE(items[2].pressable());
    EXPECT_EQ(items[2].coveredBy, "Blocker/Shade");
    // Being covered is noted for plain text as well, not just for buttons.
    EXPECT_TRUE(items[0].covered);

    const auto result = ScreenReader::Press("Continue");
    EXPECT_FALSE(result.pressed);
    EXPECT_EQ(result.error,
              "\"Continue\" (Overlay/LevelPanel/ContinueButton) is covered by Blocker/Shade");
    // Even a real tap there goes to the blocker.
    Tap(items[2].center);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
