/*
 * Takes the makeup game from the end of its opening timeline through the cry or makeup choice, the
 * taps on the face, the dress-up chooser and the closing timeline. The fixture builds the heroine
 * before the game, raises timeline operations by name, and turns object positions into touches
 * through the current camera. Tests then compare the main component's flags with the panel's tips,
 * the hand and the counters kept by the fixtures. The last test works without the fixture and
 * builds the scene from altered configurations that must be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentPack.h"
#include "content/scenes/Heroine.h"
#include "content/scenes/games/DoMakeupScene.h"
#include "engine/core/Debug.h"
#include "engine/ui/ScreenReader.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"
#include "minigames/GameSceneFixture.h"
#include "minigames/domakeup/DoMakeupMain.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/save/DataManager.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using minigame_testing::MakeHeroine;

class DoMakeupTest : public minigame_testing::GameSceneFixture {
protected:
    // MakeHeroine runs before the builder, which refuses a chapter that has no heroine.
    DoMakeupTest()
        : GameSceneFixture(BuildDoMakeupScene, engine::Random::kDefaultSeed, MakeHeroine) {}
    void SetUp() override {
        main_ = Start<DoMakeupMain>();
        ASSERT_NE(main_, nullptr);
        // Counts the click feedback the game gives. Face taps raise it by one, while a hair tap
        // leaves it alone.
        VolumeTool::ClickButtonAction = [this] { ++clicks_; };
    }

    engine::GameObject& Spot(std::size_t i) { return *main_->clickObject.at(i); }
    // This is the tappable spot on the heroine, not main_->hairObject, which is what the tap makes
    // visible.
    engine::GameObject& HairSpot() {
        return main_->playerAni->transform().Find("Hair")->gameObject();
    }
    // During a cross-fade this still names the state being left; the state being entered has to be
    // asked for as the next one.
    std::string State(int layer) {
        return main_->playerAni->GetCurrentAnimatorStateInfo(layer).name;
    }
    DoMakeupArtworksPanel& Panel() { return *main_->_panel; }
    // Tips are keyed by the address of their spot. Once a spot has been tapped its entry is gone
    // and at() throws.
    engine::RectTransform& TipOf(std::size_t spot) {
        return *engine::RectTransform::Of(*Panel().tipsItems.at(&Spot(spot)));
    }
    // The choice, then the makeup, with the face camera blended in.
    void BeginMakeup() {
        Raise("TimelineEnd");
        engine_.Step();
        // Calls the choice directly. The button that leads here is pressed in the test of the cry
        // branch.
        main_->SelectDoMakeup();
        // The camera blend takes 0.5 s. Waiting a little longer lets the view settle, so that
        // screen points worked out from it stay right for later taps.
        engine_.RunFor(0.6);
    }
    void Press(const std::string& path) {
        const auto pressed = engine::ScreenReader::Press(path);
        ASSERT_TRUE(pressed.pressed) << pressed.error;
        engine_.Step(2);
    }
    // An inactive object still has a position, so this can also tap where a covered spot used to
    // be.
    void TapObject(const engine::GameObject& object) {
        Tap(ScreenOf(object.transform().position()));
    }

    DoMakeupMain* main_ = nullptr;
    int clicks_ = 0;
};

TEST_F(DoMakeupTest, TheOpeningEndsInTheCryingChoicePoseAndTheCryBranchComesBackToTheChoice) {
    // Until the timeline's operation is raised, the face camera, the hand and the panel all have
    // to stay off.
    EXPECT_FALSE(main_->doMakeupLookCamera->activeSelf());
    EXPECT_FALSE(main_->pancilObject->activeSelf());
    EXPECT_FALSE(Panel().handClickItem->gameObject().activeSelf());
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    Raise("TimelineEnd");
    EXPECT_EQ(State(0), "Idle");
    EXPECT_EQ(State(1), "cry");
    EXPECT_TRUE(main_->doMakeupLookCamera->activeSelf());

    engine_.Step();
    Press("MakeupChoice/CryButton");
    EXPECT_TRUE(main_->cryFX->activeSelf());
    EXPECT_EQ(State(0), "HandsDown");
    EXPECT_EQ(State(1), "cry");
    EXPECT_TRUE(main_->lookPlayerFaceCamera->activeSelf());
    EXPECT_FALSE(engine::ScreenReader::Press("MakeupChoice/MakeupButton").pressed)
        << "the choice is gone";
    EXPECT_FALSE(main_->isClickFace) << "crying takes no face taps";
    // Aims at a real spot while face taps are off, so the spot staying active shows that the tap
    // was ignored.
    TapObject(Spot(0));
    EXPECT_TRUE(Spot(0).activeSelf());

    // After her cry the choice comes back, and this time the makeup starts.
    engine_.RunFor(3);
    EXPECT_FALSE(main_->cryFX->activeSelf());
    EXPECT_FALSE(main_->lookPlayerFaceCamera->activeSelf());
    Press("MakeupChoice/MakeupButton");
    EXPECT_TRUE(main_->isClickFace);
    EXPECT_TRUE(main_->lookPlayerFaceCamera->activeSelf());
}

// The face camera's view of each spot, and so where its tip sits on the 1080 x 1920 canvas:
// 960 / tan(20°) = 2637.6 pixels per unit of offset over distance 0.5.
struct Placement {
    // Offsets from the canvas centre in canvas pixels. The left cheek lies 0.06 to the side and
    // 0.02 down, so 2637.6 * 0.06 / 0.5 = 316.5 and 2637.6 * 0.02 / 0.5 = 105.5.
    const char* spot;
    float x, y;
};
// Listed in the order of main_->clickObject, because the tests pair the two by index. Entry 0 is
// also where the hand is expected.
constexpr std::array<Placement, 4> kPlacements{{
    {"Left cheek", -316.5f, -105.5f},
    {"Right cheek", 316.5f, -105.5f},
    {"Forehead", 0, 422.0f},
    {"Chin", 0, -527.5f},
}};

TEST_F(DoMakeupTest, TheMakeupShowsATipOverEverySpotAndTheHandOverTheFirst) {
    BeginMakeup();
    EXPECT_TRUE(main_->isClickFace);
    EXPECT_EQ(State(0), "Idle");
    EXPECT_FALSE(main_->cryFX->activeSelf());
    // The wait in BeginMakeup relies on this blend; a longer one would leave the camera moving
    // while the tips are measured.
    ASSERT_EQ(main_->_cCamera->defaultBlend.style, engine::CameraBlend::Style::EaseInOut);
    EXPECT_FLOAT_EQ(main_->_cCamera->defaultBlend.duration, 0.5f);
    EXPECT_EQ(main_->_cCamera->activeVirtualCamera()->gameObject().name, "Face camera");
    ASSERT_EQ(main_->clickObject.size(), kPlacements.size());
    ASSERT_EQ(Panel().tipsItems.size(), kPlacements.size());
    for (std::size_t i = 0; i < kPlacements.size(); ++i) {
        SCOPED_TRACE(kPlacements[i].spot);
        EXPECT_EQ(Spot(i).name, kPlacements[i].spot);
        const engine::Vector2 at = TipOf(i).anchoredPosition();
        EXPECT_NEAR(at.x, kPlacements[i].x, 0.1);
        EXPECT_NEAR(at.y, kPlacements[i].y, 0.1);
    }
    EXPECT_TRUE(Panel().handClickItem->gameObject().activeSelf());
    const engine::Vector2 hand = Panel().handClickItem->anchoredPosition();
    EXPECT_NEAR(hand.x, kPlacements[0].x, 0.1);
    EXPECT_NEAR(hand.y, kPlacements[0].y, 0.1);

    // The tips follow their spots: turned 30° about her up axis, the forehead comes to
    // (-0.05, 0.08) at 0.513 from the camera.
    main_->playerAni->transform().Rotate(engine::Vector3::Up(), 30);
    engine_.Step();
    // One frame is enough for the panel to move its tips: 2637.6 * -0.05 / 0.5134 = -256.9.
    EXPECT_NEAR(TipOf(2).anchoredPosition().x, -256.9, 0.1);
}

TEST_F(DoMakeupTest, AHairTapShowsTheHairObjectWithoutFeedbackOrCount) {
    BeginMakeup();
    TapObject(HairSpot());
    // The tap swaps two objects: the spot goes off and the hair object comes on.
    EXPECT_TRUE(main_->hairObject->activeSelf());
    EXPECT_FALSE(HairSpot().activeSelf());
    EXPECT_TRUE(main_->isClickHair);
    EXPECT_EQ(main_->clickFaseCount, 0);
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(Panel().handClickItem->gameObject().activeSelf())
        << "only a face tap takes the hand";
    EXPECT_EQ(Panel().tipsItems.size(), kPlacements.size());
    // A tap on neither layer changes nothing.
    Tap({540, 1800});
    EXPECT_EQ(main_->clickFaseCount, 0);
    EXPECT_TRUE(main_->isClickFace);
}

// Any order covers the face; the last spot ends the game whichever it is, and the chooser's
// end shows her outfit and plays the closing timeline to the chapter's end.
class DoMakeupOrderTest : public DoMakeupTest,
                          public ::testing::WithParamInterface<std::array<std::size_t, 4>> {};

// Runs once for each order below. The chooser must stay closed before every tap and be open right
// after the fourth, whichever spot that is.
TEST_P(DoMakeupOrderTest, EachTapCoversItsSpotAndTheLastHandsOverToTheChooser) {
    BeginMakeup();
    int taps = 0;
    for (std::size_t spot : GetParam()) {
        SCOPED_TRACE(Spot(spot).name);
        EXPECT_EQ(dressUpsOpened_, 0);
        TapObject(Spot(spot));
        ++taps;
        EXPECT_FALSE(Spot(spot).activeSelf());
        // The entry is removed from the map and not merely hidden, so the number of tips falls
        // from 4 to 0 along with the taps.
        EXPECT_EQ(Panel().tipsItems.count(&Spot(spot)), 0u);
        EXPECT_EQ(Panel().tipsItems.size(), kPlacements.size() - static_cast<std::size_t>(taps));
        EXPECT_FALSE(Panel().handClickItem->gameObject().activeSelf()) << "gone at the first tap";
        EXPECT_EQ(main_->clickFaseCount, taps);
        EXPECT_EQ(clicks_, taps);
    }
    EXPECT_EQ(dressUpsOpened_, 1);
    EXPECT_FALSE(main_->isClickFace);
    EXPECT_FALSE(Panel().isFollow);
    // Two frames after the last tap the cross-fade is still running, so "happy" is the next state.
    // It becomes the current one once the fade is over.
    EXPECT_EQ(main_->playerAni->GetNextAnimatorStateInfo(1).name, "happy");
    engine_.RunFor(0.25);
    EXPECT_EQ(State(1), "happy") << "a 0.2 s cross-fade";
    TapObject(Spot(GetParam()[0]));
    EXPECT_EQ(clicks_, taps) << "taps stop";

    // The scene handed this callback over when it was built. Calling it stands for the player
    // closing the chooser, and calling an empty function would throw.
    ASSERT_TRUE(dressUpClosed_);
    dressUpClosed_();
    EXPECT_TRUE(main_->lookPlayerClothesCamera->activeSelf());
    // 1.9 s and then 0.2 s more put the 2 s end of the timeline between the two checks.
    engine_.RunFor(1.9);
    EXPECT_EQ(wins_, 0);
    engine_.RunFor(0.2);
    EXPECT_EQ(wins_, 1) << "the closing timeline's 2 s end the chapter";
}

// Joins the spot numbers, so {3, 1, 0, 2} becomes "Order3102". Test names must be unique and may
// hold no commas or braces.
std::string OrderName(const ::testing::TestParamInfo<std::array<std::size_t, 4>>& info) {
    std::string name = "Order";
    for (std::size_t spot : info.param) name += std::to_string(spot);
    return name;
}

// The orders end on spots 3, 2 and 1 and start on 0, 3 and 2, so neither the first nor the last
// tap is tied to one spot.
INSTANTIATE_TEST_SUITE_P(Orders, DoMakeupOrderTest,
                         ::testing::Values(std::array<std::size_t, 4>{0, 1, 2, 3},
                                           std::array<std::size_t, 4>{3, 1, 0, 2},
                                           std::array<std::size_t, 4>{2, 0, 3, 1}),
                         OrderName);

// A configuration the game cannot play, or a chapter without her, builds nothing and says why.
TEST(DoMakeupSceneTest, ConfigurationFaultsAndAMissingHeroineAreContentErrors) {
    // A null key leaves the configuration as it is, for the case whose fault is the absent
    // heroine.
    struct Case {
        const char* name;
        const char* key;
        nlohmann::json value;
        bool heroine;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no spots", "faceSpots", nlohmann::json::array(), true,
         "faceSpots: must hold at least one spot"},
        {"one layer", "layers", {{"Face", 15}, {"Hair", 15}}, true,
         "layers.Hair: must differ from the face's layer"},
        {"no cry", "crySeconds", 0, true, "crySeconds: must be above 0"},
        {"no heroine", nullptr, nullptr, false, "the chapter has no heroine to make up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder data;
        std::filesystem::create_directory(data / "games");
        // Starts from the content's own configuration and replaces one key, so the expected
        // message can be traced to that single change.
        std::ifstream in(ContentPack::DefaultDataDir() / "games" / "do_makeup.json");
        nlohmann::json config = nlohmann::json::parse(in);
        if (c.key != nullptr) config[c.key] = c.value;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the builder reads it.
        std::ofstream(data / "games/do_makeup.json") << config.dump();
        testing_support::TestEngine engine;
        engine::Engine::BuildScope scope(*engine);
        if (c.heroine) MakeHeroine();
        // Begins after the heroine is built, so it holds what the scene builder logs.
        engine::LogCapture log;
        EXPECT_FALSE(BuildDoMakeupScene({[] {}, [](const std::string&, std::function<void()>) {},
                                         data.Path(), {}}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message))
            << (log.Entries().empty() ? "" : log.Entries().back().text);
        // A refused build must not leave a main component behind in the engine.
        EXPECT_EQ(engine->FindObjectOfType<DoMakeupMain>(), nullptr);
    }
}

}  // namespace
