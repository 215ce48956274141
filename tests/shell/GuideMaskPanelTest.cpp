/*
 * Checks a tutorial mask that covers the screen and lifts one button above itself, so that only
 * this button can be touched. The fixture builds an overlay with two buttons and the mask layer,
 * and records which buttons click when both are tapped at their centres. Most tests show or hide
 * the guide, let time pass, and then compare the clicks with the mask's opacity and the parts
 * added to the button. Since the overlay outlives scene loads, a guide left standing would carry
 * over, and the last test covers that case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellUi.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenReader.h"
#include "shell/base/guide/GuideMaskPanel.h"
#include "support/GameFixture.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::GraphicRaycaster;
using engine::ScreenReader;
using engine::Text;
using engine::Vector3;

// A level panel with two buttons on the overlay, and the guide mask drawn above every panel
// (its own layer at 800): "Dog" carries a label and a badge whose count label sits two levels
// down.
class GuideMaskPanelTest : public testing_support::GameFixture {
protected:
    // Static because the result is passed to the base constructor, before any member of this
    // fixture exists. The empty scene serves only as a place to go.
    static engine::SceneCatalogue Scenes() {
        engine::SceneCatalogue scenes;
        scenes.Register("Next", [] {});
        return scenes;
    }

    // The overlay survives scene loads, as the shell's does.
    GuideMaskPanelTest() : GameFixture(Scenes()) {
        engine::Engine::BuildScope scope(*engine);
        auto* overlay = shell_testing::MakeCanvas("Overlay");
        GameObject::DontDestroyOnLoad(overlay);
        auto* panel = shell_testing::MakeFill("LevelPanel", overlay);
        dog = shell_testing::MakeButton("DogButton", panel, {0, -300}, "Dog");
        auto* badge = shell_testing::MakeRect("Badge", &dog->gameObject(), {100, 40}, {40, 40});
        count = shell_testing::AddLabel(badge, "Count", "3");
        // The label made together with the button is its first child; the badge was added after
        // it.
        dogLabel = dog->gameObject().transform().GetChild(0)->GetComponent<Text>();
        other = shell_testing::MakeButton("OtherButton", panel, {0, 300}, "Other");
        for (Button* button : {dog, other}) {
            // Both buttons write to one list, so it shows which clicks arrived and in which order.
            button->onClick.Add([this, button] { clicks.push_back(button->gameObject().name); });
        }

        auto* layer = shell_testing::MakeFill("GuideMask", overlay);
        auto* layerCanvas = layer->AddComponent<Canvas>();
        // With its own sorting the layer leaves the overlay's order and draws at 800. A lifted
        // button has to come out above that number.
        layerCanvas->overrideSorting = true;
        layerCanvas->sortingOrder = 800;
        layer->AddComponent<GraphicRaycaster>();
        guide = layer->AddComponent<GuideMaskPanel>();
        auto* mask = shell_testing::MakeFill("Mask", layer);
        // The image is partly transparent by itself. MaskAlpha reads the group's alpha instead, so
        // 1 means the fade is complete, not that the mask is opaque.
        mask->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.7f};
        guide->group = mask->AddComponent<engine::CanvasGroup>();
        guide->handBase =
            engine::RectTransform::Of(*shell_testing::MakeRect("Hand", layer, {}, {80, 80}));
    }

    void Show(Button* button, Vector3 deviation = {0, -40, 0}) {
        GuideMaskPanel::I->ShowGuideMask(&button->gameObject(), deviation);
    }
    // Sends a press and a release at the button's centre, each with a frame of its own. The input
    // names a position and not the button, so whatever covers that point receives it, as with a
    // real touch.
    void Tap(Button* button) {
        const engine::Vector2 at = shell_testing::CentreOf(*button);
        engine->Input().PointerDown(at);
        engine.Step();
        engine->Input().PointerUp(at);
        engine.Step();
    }
    // Taps each button once; returns the ones that clicked.
    std::vector<std::string> TapBoth() {
        clicks.clear();
        Tap(dog);
        Tap(other);
        return clicks;
    }
    float MaskAlpha() const { return guide->group->alpha; }

    Button* dog = nullptr;
    Button* other = nullptr;
    Text* dogLabel = nullptr;
    Text* count = nullptr;
    GuideMaskPanel* guide = nullptr;
    std::vector<std::string> clicks;
};

const std::vector<std::string> kBoth{"DogButton", "OtherButton"};
const std::vector<std::string> kDogOnly{"DogButton"};
const std::vector<std::string> kNone{};

// A mask at rest must not block touches, although it fills the screen above the panel. Hiding it
// twice with no guide showing has to be silent as well.
TEST_F(GuideMaskPanelTest, IdleMaskIsInvisibleAndFreeAndHidingItIsHarmless) {
    EXPECT_EQ(GuideMaskPanel::I.Get(), guide);
    EXPECT_FALSE(guide->isGuide);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_EQ(TapBoth(), kBoth);

    engine::LogCapture capture;
    guide->HideGuideMask(false);
    guide->HideGuideMask(false);
    EXPECT_EQ(TapBoth(), kBoth);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(GuideMaskPanelTest, LiftedButtonDrawsAtOrder801AndAloneTakesTouches) {
    Show(dog);
    ASSERT_TRUE(guide->isGuide);
    ASSERT_TRUE(guide->buttonCanvas);
    EXPECT_EQ(&guide->buttonCanvas->gameObject(), &dog->gameObject());
    EXPECT_TRUE(guide->buttonCanvas->overrideSorting);
    // One above the layer's 800, which puts the button directly over the mask.
    EXPECT_EQ(guide->buttonCanvas->drawOrder(), 801);
    ASSERT_TRUE(guide->buttonGraphic);
    EXPECT_EQ(&guide->buttonGraphic->gameObject(), &dog->gameObject());
    EXPECT_TRUE(guide->group->blocksRaycasts);
    EXPECT_TRUE(guide->group->interactable);

    engine.RunFor(0.3);
    EXPECT_EQ(MaskAlpha(), 1);
    EXPECT_EQ(TapBoth(), kDogOnly) << "a touch beside the lifted button is swallowed";
    // The screen reader follows the same covering rule as touches: it refuses the other button and
    // names the object in front of it.
    const auto refused = ScreenReader::Press("Other");
    EXPECT_FALSE(refused.pressed);
    EXPECT_NE(refused.error.find("covered by Overlay/GuideMask/Mask"), std::string::npos)
        << refused.error;
    clicks.clear();
    ASSERT_TRUE(ScreenReader::Press("Dog").pressed);
    engine.Step(2);
    EXPECT_EQ(clicks, kDogOnly);
}

// Halfway through, the alpha is already above 0.5, so the fade is not linear. Time scale 0 freezes
// it, and another 0.16 seconds bring the total to 0.31, just past the 0.3 it needs.
TEST_F(GuideMaskPanelTest, MaskFadesInOverThreeTenthsOfScaledTime) {
    Show(dog);
    engine.RunFor(0.15);
    EXPECT_GT(MaskAlpha(), 0.5f) << "the default ease starts fast";
    EXPECT_LT(MaskAlpha(), 1);
    engine::Time::SetTimeScale(0);
    const float paused = MaskAlpha();
    engine.RunFor(1);
    EXPECT_EQ(MaskAlpha(), paused) << "the fade stands still while the game is paused";
    engine::Time::SetTimeScale(1);
    engine.RunFor(0.16);
    EXPECT_EQ(MaskAlpha(), 1);
}

// The deviation is added to the button's own position, so with -40 the hand stands 40 lower and is
// not moved sideways.
TEST_F(GuideMaskPanelTest, HandStandsAtTheButtonPlusTheDeviation) {
    Show(dog, {0, -40, 0});
    const Vector3 button = engine::RectTransform::Of(*dog)->position();
    const Vector3 hand = guide->handBase->position();
    EXPECT_NEAR(hand.x, button.x, 1e-3f);
    EXPECT_NEAR(hand.y, button.y - 40, 1e-3f);
    EXPECT_NEAR(hand.z, button.z, 1e-3f);
}

TEST_F(GuideMaskPanelTest, LabelsAreDisabledForOneFixedStepThenEnabled) {
    auto* hidden = shell_testing::AddLabel(&dog->gameObject(), "Price", "10");
    // Switched off before the guide starts. The panel must bring back only the labels that it
    // turned off itself, or this price would appear.
    hidden->SetEnabled(false);
    Show(dog);
    EXPECT_FALSE(dogLabel->enabled());
    EXPECT_FALSE(count->enabled()) << "nested two levels deep";
    const double shownAt = engine->Clock().FixedTime();
    // Steps frame by frame until the label returns. If the fixed clock has moved and the label is
    // still off, the assertion ends the loop, so it cannot run on forever.
    while (!dogLabel->enabled()) {
        ASSERT_EQ(engine->Clock().FixedTime(), shownAt) << "still off after a fixed step";
        engine.Step();
    }
    EXPECT_NEAR(engine->Clock().FixedTime(), shownAt + engine::Time::fixedDeltaTime(), 1e-9);
    EXPECT_TRUE(count->enabled());
    EXPECT_FALSE(hidden->enabled()) << "a label hidden on purpose stays hidden";
}

// Passing true makes the mask invisible but leaves it blocking, so no touch slips through between
// two steps. The guide flag is cleared all the same, which is what lets the next Show go ahead.
TEST_F(GuideMaskPanelTest, HideWithBlockerKeepsSwallowingTouchesUntilTheNextGuide) {
    Show(dog);
    engine.RunFor(0.3);
    guide->HideGuideMask(true);
    EXPECT_FALSE(guide->isGuide);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_FALSE(ScreenReader::Press("Dog").pressed) << "the button drops back at once";
    EXPECT_EQ(TapBoth(), kNone) << "an invisible blocker between two tutorial steps";

    Show(other);
    engine.RunFor(0.1);
    EXPECT_GT(MaskAlpha(), 0);
    EXPECT_LT(MaskAlpha(), 1) << "the mask fades in again";
    // Together with the 0.1 seconds above this completes the fade of 0.3, after which only the
    // newly lifted button responds.
    engine.RunFor(0.2);
    EXPECT_EQ(TapBoth(), (std::vector<std::string>{"OtherButton"}));
}

TEST_F(GuideMaskPanelTest, HideFreesTheScreenAndTakesTheAddedPartsOff) {
    Show(dog);
    engine.RunFor(0.3);
    guide->HideGuideMask(false);
    // One frame is given for the removal of the added components before the button is searched for
    // them.
    engine.Step();
    EXPECT_EQ(dog->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(dog->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(guide->buttonCanvas);
    EXPECT_FALSE(guide->buttonGraphic);
    EXPECT_FALSE(guide->group->blocksRaycasts);
    EXPECT_FALSE(guide->group->interactable);
    EXPECT_EQ(TapBoth(), kBoth);
}

// The guide is hidden a third of the way into the fade. A fade that kept running would raise the
// alpha again during the 0.5 seconds that follow.
TEST_F(GuideMaskPanelTest, HidingDuringTheFadeKeepsTheMaskInvisible) {
    Show(dog);
    engine.RunFor(0.1);
    guide->HideGuideMask(false);
    engine.RunFor(0.5);
    EXPECT_EQ(MaskAlpha(), 0);
}

// While a guide is showing, a second request must change nothing: no canvas on the other button,
// and the hand stays where it was.
TEST_F(GuideMaskPanelTest, SecondShowDuringAGuideIsIgnored) {
    Show(dog);
    const Vector3 hand = guide->handBase->position();
    Show(other, {0, 100, 0});
    EXPECT_EQ(other->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(guide->handBase->position(), hand);
    engine.RunFor(0.3);
    EXPECT_EQ(TapBoth(), kDogOnly);
}

TEST_F(GuideMaskPanelTest, NextStepOnTheSameButtonInOneFrameLiftsItOnce) {
    Show(dog);
    engine.RunFor(0.3);
    // Hide and show follow each other without a frame between them, so the parts of the first
    // guide may not be gone when the second one needs them. The button must still end up with
    // exactly one canvas and one raycaster.
    guide->HideGuideMask(true);
    Show(dog);
    engine.Step();
    EXPECT_EQ(dog->gameObject().GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(dog->gameObject().GetComponents<GraphicRaycaster>().size(), 1u);
    engine.RunFor(0.3);
    EXPECT_EQ(TapBoth(), kDogOnly);
    ASSERT_TRUE(ScreenReader::Press("Dog").pressed) << "seen once, not on two layers";
}

// Covers two refusals, a null button and a button that already has a canvas. Each leaves one log
// entry, hence the 2, and the existing canvas is neither replaced nor doubled.
TEST_F(GuideMaskPanelTest, AButtonWithItsOwnCanvasOrNoneIsNotLifted) {
    engine::LogCapture capture;
    guide->ShowGuideMask(nullptr, {});
    other->gameObject().AddComponent<Canvas>();
    Show(other);
    EXPECT_FALSE(guide->isGuide);
    EXPECT_EQ(other->gameObject().GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(MaskAlpha(), 0);
    EXPECT_EQ(capture.Entries().size(), 2u);
}

// Has no behaviour; it exists to be looked up by type in the next test.
class Marker : public engine::Component {};

// A has the children B and C, B has D, and C has E. Breadth first gives A, B, C, D, E, where depth
// first would give A, B, D, C, E.
TEST(GuideMaskPanelWalkTest, ChildrenBreadthFirstAndTheirComponentsInThatOrder) {
    testing_support::TestEngine engine;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", &a->transform());
    auto* c = GameObject::Create("C", &a->transform());
    auto* d = GameObject::Create("D", &b->transform());
    GameObject::Create("E", &c->transform());
    // Marked in the order D, A, C, so the expected A, C, D can only come from the walk and not
    // from the order of adding.
    for (GameObject* marked : {d, a, c}) marked->AddComponent<Marker>();
    std::vector<std::string> names;
    for (engine::Transform* t : GuideMaskPanel::GetAllChild(a->transform())) {
        names.push_back(t->gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    std::vector<std::string> found;
    for (Marker* marker : GuideMaskPanel::GetComponentsList<Marker>(*a)) {
        found.push_back(marker->gameObject().name);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"A", "C", "D"}));
}

// A guide left up by a scene that is gone would swallow every touch of the next one.
TEST_F(GuideMaskPanelTest, LeavingTheSceneTakesTheGuideAndAKeptBlockerDown) {
    // Both passes use the same overlay and buttons, so the second also shows that the first left
    // nothing behind.
    for (const bool keptBlocker : {false, true}) {
        SCOPED_TRACE(keptBlocker ? "a blocker kept between two steps" : "a guide showing");
        Show(dog);
        engine.RunFor(0.3);
        if (keptBlocker) guide->HideGuideMask(true);
        // Makes sure touches really are being swallowed before the scene changes; otherwise the
        // final check would prove nothing.
        ASSERT_NE(TapBoth(), kBoth);
        engine::SceneManager::LoadScene("Next");
        engine.Step();
        ASSERT_EQ(engine->Scenes().ActiveScene()->name(), "Next");
        EXPECT_FALSE(guide->isGuide);
        EXPECT_EQ(MaskAlpha(), 0);
        EXPECT_FALSE(guide->group->blocksRaycasts);
        EXPECT_FALSE(guide->buttonCanvas);
        EXPECT_EQ(TapBoth(), kBoth);
    }
}

}  // namespace
