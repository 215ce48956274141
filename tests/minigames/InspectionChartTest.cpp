/*
 * Drives the chart mini-game with simulated presses and stepped frames, then reads the mover's
 * state to check movement, line, doors, waves, ending and camera. A test that needs motion calls
 * Arm first, because the first press only starts play and movement begins a frame later. Money is
 * height divided by 0.04, so height 20 is $500; a test that needs a known amount sets the height
 * and steps one frame before it goes on. gtest builds a new fixture for each test, so none depends
 * on where another left the mover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/games/InspectionChartScene.h"
#include "engine/audio/Haptics.h"
#include "minigames/GameSceneFixture.h"
#include "minigames/inspection/InspectionResults_Move.h"
#include "minigames/inspection/InspectionResults_Trigger.h"

namespace {

using engine::Vector3;
using Segment = InspectionResults_Move::LineObjectColor;

class InspectionChartTest : public minigame_testing::GameSceneFixture {
protected:
    InspectionChartTest() : GameSceneFixture(BuildInspectionChartScene) {}
    void SetUp() override {
        mover_ = Start<InspectionResults_Move>();
        ASSERT_NE(mover_, nullptr);
    }
    // Switched on and armed by a first press, the finger held or not.
    void Arm(bool hold) {
        // Two steps are needed: the first takes the press and arms without moving, the second is
        // the first frame that moves. With hold false the finger is lifted between them, so the
        // mover is already falling, a little below 20, when Arm returns.
        Raise("Play");
        engine_->Input().PointerDown({540, 960});
        engine_.Step();
        if (!hold) engine_->Input().PointerUp({540, 960});
        engine_.Step();
    }
    Vector3 At() const { return mover_->transform().localPosition; }
    std::string MoneyText() const { return mover_->moneyText->text; }
    // A door of that template placed just ahead of the mover.
    InspectionResults_Trigger* DoorAhead(std::size_t templateIndex, int factor) {
        engine::GameObject* group = mover_->levelDoorArray[templateIndex].Instantiate(mover_->parent.Get());
        // At 10 units a second the mover covers these 1.5 units in about 0.15 s, nine frames, so a
        // test meets its door soon after placing it.
        group->transform().localPosition = At() + Vector3{1.5f, 0, 0};
        auto* door = group->GetComponent<InspectionResults_Trigger>();
        door->Init(factor);
        return door;
    }

    InspectionResults_Move* mover_ = nullptr;
};

TEST_F(InspectionChartTest, StartsAtFiveHundredAndTheFirstPressOnlyArms) {
    EXPECT_EQ(At(), (Vector3{0, 20, 0}));
    EXPECT_EQ(MoneyText(), "$500");
    EXPECT_FALSE(mover_->UIPanel->activeSelf());
    Raise("Play");
    EXPECT_TRUE(mover_->UIPanel->activeSelf());
    engine_->Input().PointerDown({540, 960});
    engine_.Step();
    EXPECT_TRUE(mover_->buttonDownPlay);
    EXPECT_FALSE(mover_->handPanel->activeSelf());
    EXPECT_EQ(At(), (Vector3{0, 20, 0})) << "the arming frame does not move";
    engine_.Step();
    // One frame at 60 a second: 10/60 to the right and, with the finger still down, 12/60 up.
    EXPECT_NEAR(At().x, 10.0f / 60, 1e-4f);
    EXPECT_NEAR(At().y, 20 + 12.0f / 60, 1e-4f);
}

TEST_F(InspectionChartTest, HoldingClimbsGreenReleasingFallsRedAndNeverBelowZero) {
    Arm(true);
    engine_.RunFor(1);
    EXPECT_EQ(mover_->lineObjectColor, Segment::Green);
    EXPECT_EQ(mover_->arrowSprite->color, (engine::Color{0, 1, 0, 1}));
    // The second step of Arm and the 60 frames of this second make 61 moving frames, or 12.2 units
    // up: 32.2 / 0.04 = 805. The same 61 frames plus the joint give the 62 points below.
    EXPECT_NEAR(mover_->money, (20 + 12 * (1 + 1 / 60.0f)) / 0.04f, 1);
    // Kept because the mover's line refers to a new segment after the release; the old one stays
    // alive so that its last point can be compared with the new first one.
    const engine::LineRenderer* green = mover_->line.Get();
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->positionCount(), 62u) << "the joint and one point a frame";
    EXPECT_EQ(green->GetPosition(0), (Vector3{0, 20, 0}));

    engine_->Input().PointerUp({540, 960});
    engine_.Step();
    EXPECT_EQ(mover_->lineObjectColor, Segment::Red);
    EXPECT_EQ(mover_->arrowSprite->color, (engine::Color{1, 0, 0, 1}));
    ASSERT_NE(mover_->line.Get(), green);
    EXPECT_EQ(mover_->line->GetPosition(0), green->GetPosition(green->positionCount() - 1))
        << "segments join";
    // Four seconds are enough to come down from about 32. The exact zeros hold because the height
    // stops at the floor instead of passing it.
    engine_.RunFor(4);
    EXPECT_EQ(At().y, 0);
    EXPECT_EQ(mover_->money, 0);
    EXPECT_EQ(MoneyText(), "$0.00");
}

struct DoorCase {
    const char* name;
    std::size_t door;  // template: 0 multiplies, 1 divides
    int factor;
    const char* clip;
    engine::HapticPreset haptic;
};

class InspectionDoorTest : public InspectionChartTest, public testing::WithParamInterface<DoorCase> {};

// At 500 money: X4 leaves 1500 to go and /2 leaves 250, both faster than a hundred fixed steps
// allow at the 30 a second floor.
TEST_P(InspectionDoorTest, ADoorRacesTheMoneyToItsTargetOnceAtAtLeastThirtyASecond) {
    const DoorCase& c = GetParam();
    Arm(false);
    // Arm(false) leaves the mover falling. Putting it back at 20 and stepping once brings the
    // money to about 500 before the door appears, which the race lengths above rely on.
    mover_->transform().localPosition.y = 20;
    engine_.Step();
    InspectionResults_Trigger* door = DoorAhead(c.door, c.factor);
    // The contact comes in a fixed step, before that frame's Update: it sees the money of the
    // frame before.
    float before = mover_->money;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            if (mover_->isTrigger) return true;
            before = mover_->money;
            return false;
        },
        30));
    EXPECT_TRUE(door->isTrigger);
    // The 4 and the 2 are written out rather than taken from c.factor, so a case with another
    // factor needs this line changed too.
    EXPECT_FLOAT_EQ(mover_->toMoney, c.door == 0 ? before * 4 : before / 2);
    EXPECT_FLOAT_EQ(mover_->speed, 30);
    EXPECT_EQ(Heard(c.clip), 1);
    ASSERT_FALSE(engine::Haptics::Played().empty());
    EXPECT_EQ(engine::Haptics::Played().back().preset, c.haptic);
    EXPECT_FALSE(door->Trigger()) << "a door fires once";
    const float target = mover_->toMoney;
    ASSERT_TRUE(engine_.RunUntil([&] { return !mover_->isTrigger; }, 600));
    EXPECT_EQ(mover_->speed, 1);
    // The end of the effect brings createDic to the mover's own x, so the distance to the next
    // wave is counted afresh from here.
    EXPECT_EQ(mover_->createDic, At().x);
    if (c.door == 0) {
        // The effect ends once the money has passed the target and does not set it back, so it
        // lands above after a multiplier and below after a divider.
        EXPECT_GT(mover_->money, target);
    } else {
        EXPECT_LT(mover_->money, target);
    }
}

// The case name becomes part of the test name, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Doors, InspectionDoorTest,
                         testing::Values(DoorCase{"TimesFour", 0, 4, "chart_up", engine::HapticPreset::Success},
                                         DoorCase{"HalfOf", 1, 2, "chart_down", engine::HapticPreset::Failure}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InspectionChartTest, WordsPopUpOnlyWhileMultiplyingAtMostOneInAFifteenthOfASecondFromAPool) {
    Arm(false);
    mover_->transform().localPosition.y = 20;
    engine_.Step();
    DoorAhead(0, 4);
    ASSERT_TRUE(engine_.RunUntil([&] { return mover_->isTrigger; }, 30));
    engine_.RunFor(1.5);  // the race to 2000 takes 2 s at 30 a second
    ASSERT_TRUE(mover_->isTrigger);
    // Nine or ten words in 1.5 s is about one every 0.15 s. As each lives 1 s, about seven are up
    // together, which is why eight children are enough.
    const int words = Heard("chart_word");
    EXPECT_GE(words, 9);
    EXPECT_LE(words, 10);
    EXPECT_LE(mover_->SetTextParent->childCount(), 8u) << "a word lives 1 s: the pool reuses them";
    ASSERT_TRUE(engine_.RunUntil([&] { return !mover_->isTrigger; }, 600));
    const int after = Heard("chart_word");
    engine_.RunFor(1);
    EXPECT_EQ(Heard("chart_word"), after) << "no words outside a multiplying effect";
}

TEST_F(InspectionChartTest, WavesComeFifteenUnitsInThenSixtyFiveApartAndSkipMarkersBelowTen) {
    Arm(true);
    ASSERT_TRUE(engine_.RunUntil([&] { return !mover_->tempTriggerObject.empty(); }, 120));
    // A wave can only appear on a frame, and a frame covers about 0.17 units, hence the tolerance
    // of 0.2.
    EXPECT_NEAR(At().x, 15, 0.2f);
    // createDic is put 50 units past the spawn and the next wave comes 15 units after that, which
    // makes the 65 checked below.
    EXPECT_NEAR(mover_->createDic, At().x + 50, 1e-3f);
    EXPECT_EQ(mover_->tempTriggerObject.size(), 2u) << "both markers are above 10 at this height";
    const float first = At().x;
    // A handle rather than a pointer, since it can still be asked after its object is destroyed
    // and is then false.
    const engine::Handle<engine::GameObject> firstWave = mover_->tempTriggerObject.front();
    // Low down, only the upper marker (7 above) stands at 10 or more.
    ASSERT_TRUE(engine_.RunUntil([&] { return At().x - first >= 64.9f; }, 600));
    // Set right before the spawning frame, because the held finger keeps lifting the mover. From 4
    // the upper marker stands at about 11 and is kept, while the lower one is under 10 and is left
    // out.
    mover_->transform().localPosition.y = 4;
    engine_.Step();
    EXPECT_NEAR(At().x - first, 65, 0.2f);
    EXPECT_EQ(mover_->tempTriggerObject.size(), 1u);
    engine_.Step();
    EXPECT_FALSE(firstWave) << "the passed wave is gone";
}

TEST_F(InspectionChartTest, TheEndLineTurnsTheLineGreenAndEndsTheGame) {
    Arm(false);
    // Placed shortly before the end line so that the contact comes within the limit. The finger is
    // up, so the line is red on arrival.
    mover_->transform().localPosition = {118, 20, 0};
    ASSERT_TRUE(engine_.RunUntil([&] { return mover_->isEndTrigger; }, 60));
    engine_.Step();
    EXPECT_EQ(mover_->lineObjectColor, Segment::Green) << "a red line turns green";
    EXPECT_EQ(mover_->speed, 1);
    const float y = At().y;
    engine_.RunFor(1);
    EXPECT_NEAR(At().y, y + 1, 0.05f) << "and climbs one unit a second";
    EXPECT_TRUE(mover_->isEndTrigger);
    // The slow climb outlasts 1 s but is over by 1.25 s. Play then stops, the panel closes and the
    // second timeline runs; the win is counted within the next 2.1 s.
    engine_.RunFor(0.25);
    EXPECT_FALSE(mover_->isEndTrigger);
    EXPECT_FALSE(mover_->isPlay);
    EXPECT_FALSE(mover_->UIPanel->activeSelf());
    EXPECT_TRUE(mover_->timeline2->IsPlaying());
    engine_.RunFor(2.1);
    EXPECT_EQ(wins_, 1);
}

TEST_F(InspectionChartTest, TheCameraHoldsAtTenUntilElevenAndNeverGoesBelowSixteen) {
    engine::Transform& camera = engine::Camera::main()->transform();
    EXPECT_EQ(camera.localPosition, (Vector3{10, 20, -10}));
    Arm(false);
    EXPECT_EQ(camera.localPosition.x, 10);
    ASSERT_TRUE(engine_.RunUntil([&] { return At().x > 11; }, 120));
    // On the first frame past 11 the camera already has the mover's exact x, so it catches up in
    // one jump instead of easing over from 10.
    EXPECT_EQ(camera.localPosition.x, At().x);
    engine_.RunFor(2);
    EXPECT_EQ(At().y, 0);
    // The mover lies on the floor at 0 here, so 16 is the camera's own lower limit and not a
    // followed height.
    EXPECT_EQ(camera.localPosition.y, 16);
    EXPECT_EQ(camera.localPosition.z, -10);
}

}  // namespace
