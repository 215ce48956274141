/*
 * Plays the treatment of a wounded arm in its fixed order: three taps pull the bullet, a held
 * finger wipes the blood with a swab, and another hold winds the bandage before the closing
 * timeline ends the chapter. The helpers PullTheBullet, ToTheWipe and ToTheBandage each build on
 * the one before, so a test can begin at the step it is about; they expect a freshly started game.
 * Hold and Release keep the finger's state between calls, which matters because a new step asks
 * for a new press. Times are checked in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "content/scenes/games/InjuredCharacterScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/GameSceneFixture.h"
#include "minigames/common/WorldToHint.h"
#include "minigames/injured/BraskInjuredGame_Main.h"

namespace {

using engine::Vector3;
using Game = BraskInjuredGame_Main;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class InjuredCharacterTest : public minigame_testing::GameSceneFixture {
protected:
    InjuredCharacterTest() : GameSceneFixture(BuildInjuredCharacterScene) {}
    void SetUp() override {
        game_ = Start<Game>();
        ASSERT_NE(game_, nullptr);
        // Kept apart from the game's own reference so the bullet's components can be looked up. It
        // must not be used once the bullet has been destroyed.
        bullet_ = &game_->bulletObject->gameObject();
    }

    double Now() { return engine_->Clock().UnscaledTime(); }
    Vector3 Follow() const { return game_->uiFollow->position(); }
    // Uses the game's own conversion, so equality shows which world point a hint hand was given
    // and does not test the conversion itself.
    Vector3 HintAt(Vector3 world) const {
        return WorldToHint(*game_->_camera, *game_->scaler, world);
    }
    engine::Vector2 Wound() const { return ScreenOf(game_->vulnusMesh->transform().position()); }
    // Three taps, each after the move of the one before has ended.
    void PullTheBullet() {
        for (int tap = 0; tap < 3; ++tap) {
            // GetBulletTween is true while no move is running, which is when a tap counts. Tapping
            // without this wait would lose taps and leave the bullet in the arm.
            ASSERT_TRUE(engine_.RunUntil([&] { return game_->GetBulletTween; }, 30));
            Tap(ScreenOf(*game_->bulletObject));
        }
        // isGetBullet is true while the bullet can still be tapped and turns false at the third
        // tap.
        ASSERT_FALSE(game_->isGetBullet);
    }
    // The swab in and the wipe hint shown.
    void ToTheWipe() {
        PullTheBullet();
        engine_.RunFor(Game::kSwabSlide);
        ASSERT_TRUE(game_->isVulnus);
    }
    // Presses at `at` and keeps the finger there until `done` or `frames` have run; how many
    // frames ran with the finger down.
    int Hold(engine::Vector2 at, const std::function<bool()>& done, int frames) {
        // Leaves the finger down on return, so the caller has to release it or go on with it. If
        // the condition already holds, no frame runs and the result is 0.
        engine_->Input().PointerDown(at);
        int held = 0;
        while (held < frames && !done()) {
            engine_.Step();
            ++held;
        }
        return held;
    }
    // Frames stepped until `done`, at most `frames`.
    int FramesUntil(const std::function<bool()>& done, int frames) {
        // Counts like Hold but leaves the finger as it is.
        int ran = 0;
        while (ran < frames && !done()) {
            engine_.Step();
            ++ran;
        }
        return ran;
    }
    void Release() {
        // Lifts the finger where it last was, so the release adds no movement, and runs a frame
        // for the game to notice it.
        engine_->Input().PointerUp(engine_->Input().PointerPosition());
        engine_.Step();
    }
    void ToTheBandage() {
        ToTheWipe();
        // The full wipe takes 0.5 / 0.4 = 1.25 s, or 75 frames, so 120 leave room to spare.
        Hold(
            Wound(), [&] { return !game_->isVulnus; }, 120);
        // Without this release the finger would count as held over from the wipe, and the bandage
        // would not react to it.
        Release();
        engine_.RunFor(Game::kBandageDelay + Game::kBandageGrow);
        ASSERT_TRUE(game_->isBandage);
    }
    // The bandage grows and shrinks through the scale of this child, not of the object that
    // carries the animator.
    engine::Transform& Model() const { return *game_->bandageAni->transform().GetChild(1); }
    // Reads the alpha the renderer really shows, so it can be compared with the game's own
    // alphaColor.
    float Blood() const { return game_->vulnusMesh->material().GetColor(Game::kBlendProperty).a; }

    Game* game_ = nullptr;
    engine::GameObject* bullet_ = nullptr;
};

TEST_F(InjuredCharacterTest, StartsByItselfWithTheBulletHintHandOverTheFollowPoint) {
    EXPECT_TRUE(game_->isPlay);
    EXPECT_TRUE(game_->getBulletPanel->activeSelf());
    EXPECT_FALSE(game_->wipeBloodPanel->activeSelf());
    EXPECT_FALSE(game_->bandagePanel->activeSelf());
    EXPECT_EQ(game_->getBulletPanel_HandImage->anchoredPosition3D(), HintAt(Follow()));
    EXPECT_FALSE(game_->bandageAni->gameObject().activeSelf());
    // A tap beside the bullet misses it.
    Tap(ScreenOf(Follow() + Vector3{0.3f, 0, 0}));
    EXPECT_EQ(game_->bulletIndex, 0);
    EXPECT_TRUE(game_->getBulletPanel->activeSelf());
}

// The tap counts at once and its move goes to the place of the count it made; taps during a
// move are ignored.
TEST_F(InjuredCharacterTest,
       EachOfTheFirstTwoTapsMovesTheBulletInAFifteenthOfASecondIgnoringTapsMeanwhile) {
    // The place and the turn in degrees that a move must end at, relative to the bullet's parent.
    struct Move {
        Vector3 position;
        Vector3 rotation;
    };
    const Move moves[] = {{{0, 0, -0.0023f}, {0, 0, 0}},
                          {{-0.0035f, -0.0012f, -0.0077f}, {0, 49.891f, 0}}};
    // The third tap is left to the next test, since it frees the bullet instead of moving it on
    // within the arm.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        Tap(ScreenOf(*game_->bulletObject));
        EXPECT_EQ(game_->bulletIndex, tap + 1) << "counted at the tap";
        EXPECT_FALSE(game_->GetBulletTween);
        EXPECT_FALSE(game_->getBulletPanel->activeSelf());
        // Sent while the first tap's move is still running, so the count must not change.
        Tap(ScreenOf(*game_->bulletObject));
        EXPECT_EQ(game_->bulletIndex, tap + 1) << "a tap during the move is ignored";
        // Nine frames from the first tap's frame, four of which the two taps ran.
        EXPECT_NEAR(FramesUntil([&] { return game_->GetBulletTween; }, 30) + 3, 9, 1);
        const Move& move = moves[tap];
        ExpectNear(game_->bulletObject->localPosition, move.position);
        ExpectNear(game_->bulletObject->localEulerAngles(), move.rotation, 1e-3f);
        EXPECT_EQ(game_->bulletObject->parent(), game_->uiFollow->parent()) << "still in the arm";
    }
}

TEST_F(InjuredCharacterTest,
       TheThirdTapFreesTheBulletUnderGravityGoneOneSecondLaterAndBringsTheSwab) {
    Tap(ScreenOf(*game_->bulletObject));
    engine_.RunFor(Game::kBulletMove);
    Tap(ScreenOf(*game_->bulletObject));
    // Comes during the second move and is ignored, which is why another tap is needed further
    // down.
    Tap(ScreenOf(*game_->bulletObject));
    EXPECT_TRUE(game_->isGetBullet) << "the third tap counts only after the second move";
    engine_.RunFor(Game::kBulletMove);
    const Vector3 before = game_->bulletObject->position();
    // The press is written out instead of using Tap, which runs two frames. The time is needed
    // right after the first one, as the swab and the bullet's removal are measured from it.
    engine_->Input().PointerDown(ScreenOf(*game_->bulletObject));
    engine_->Input().PointerUp(ScreenOf(*game_->bulletObject));
    engine_.Step();
    const double tapped = Now();
    engine_.Step();
    EXPECT_FALSE(game_->isGetBullet);
    EXPECT_EQ(game_->bulletObject->parent(), nullptr);
    // The bullet has already flown for a moment, so it can only be close to where it was.
    ExpectNear(game_->bulletObject->position(), before, 0.02f);
    // While in the arm the bullet's collider need not be solid; once free it must no longer be a
    // trigger.
    EXPECT_FALSE(bullet_->GetComponent<engine::Collider>()->isTrigger);
    auto* body = bullet_->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->useGravity);
    EXPECT_GT(body->velocity().y, 0) << "the push of the pull";
    EXPECT_LT(body->velocity().x, 0);
    // The swab starts aside of the follow point and slides onto it in half a second.
    const Vector3 swab = game_->toolObject->position() - Follow();
    EXPECT_GT(swab.x, -0.5f);
    EXPECT_LT(swab.x, -0.4f) << "a frame after setting out from 0.5 aside";
    EXPECT_NEAR(swab.y, 0.05f, 1e-5f);
    ASSERT_TRUE(engine_.RunUntil([&] { return game_->isVulnus; }, 60));
    // Allows a frame and a half, because the end of the slide is noticed on a whole frame.
    EXPECT_NEAR(Now() - tapped, Game::kSwabSlide, 1.5 / 60);
    ExpectNear(game_->toolObject->position(), Follow() + Vector3{0, 0.05f, 0});
    EXPECT_TRUE(game_->wipeBloodPanel->activeSelf());
    // The wipe hand sits 0.02 along world z from the follow point, where the bullet hand sat.
    EXPECT_EQ(game_->wipeBloodPanel_HandImage->anchoredPosition3D(),
              HintAt(Follow() + Vector3{0, 0, 0.02f}));
    EXPECT_NE(game_->wipeBloodPanel_HandImage->anchoredPosition3D(), HintAt(Follow()));
    EXPECT_EQ(game_->getBulletPanel_HandImage->anchoredPosition3D(), HintAt(Follow()));

    EXPECT_LT(game_->bulletObject->position().y, before.y - 0.5f) << "falling";
    // The game's reference turns empty when the bullet is destroyed, so this waits for the removal
    // itself.
    ASSERT_TRUE(engine_.RunUntil([&] { return !game_->bulletObject; }, 60));
    EXPECT_NEAR(Now() - tapped, 1, 1.5 / 60) << "gone 1 s after the pull";
}

TEST_F(InjuredCharacterTest,
       RubbingTheWoundOverTheArmWipesAtFourTenthsASecondAndContinuesAfterARelease) {
    ToTheWipe();
    // Over the arm beside the wound the swab follows the finger, but no blood goes.
    const Vector3 beside = Follow() + Vector3{0.3f, 0, 0};
    // The finger stays down after these ten frames. Moving it onto the wound below is part of the
    // same press, so wiping can begin without a new one.
    Hold(
        ScreenOf(beside), [] { return false; }, 10);
    EXPECT_FALSE(game_->wipeBloodPanel->activeSelf()) << "the press hid the hint";
    EXPECT_NEAR(game_->toolObject->position().x, beside.x, 1e-3f);
    EXPECT_NEAR(game_->toolObject->position().z, 0, 1e-4f) << "on the arm's surface";
    EXPECT_FLOAT_EQ(game_->alphaColor, 0.5f);
    // Over the wound: 30 frames take 0.2 away.
    engine_->Input().PointerMove(Wound());
    // 30 frames are half a second, and 0.5 - 0.4 * 0.5 = 0.3.
    engine_.Step(30);
    EXPECT_NEAR(game_->alphaColor, 0.3f, 1e-4f);
    EXPECT_NEAR(Blood(), 0.3f, 1e-4f);
    // Wiping lowers the alpha and leaves the colour itself alone.
    EXPECT_EQ(game_->vulnusMesh->material().GetColor(Game::kBlendProperty).r, 0.5f);
    EXPECT_EQ(game_->vulnusMesh->sharedMaterial->GetColor(Game::kBlendProperty).a, 0.5f)
        << "the renderer's own material changes, not the shared one";
    Release();
    // Without the arm's surface under it, the wound alone does not count.
    auto* armSurface = game_->uiFollow->parent()->gameObject().GetComponent<engine::Collider>();
    // Wiping needs both the arm's surface and the wound under the finger. With the arm's collider
    // off, ten frames of holding must take nothing away.
    armSurface->SetEnabled(false);
    Hold(
        Wound(), [] { return false; }, 10);
    Release();
    EXPECT_NEAR(game_->alphaColor, 0.3f, 1e-4f);
    // Put back before the last hold, which would otherwise run its 120 frames without wiping.
    armSurface->SetEnabled(true);
    // Pressed again: on from 0.3, gone after 0.75 s more; 1.25 s of wiping in all.
    const int frames = Hold(
        Wound(), [&] { return !game_->isVulnus; }, 120);
    // 0.3 / 0.4 = 0.75 s, which is 45 frames.
    EXPECT_NEAR(frames, 45, 1);
    // The last frame may carry the value a little below zero, so the check is not for equality.
    EXPECT_LE(game_->alphaColor, 0);
}

TEST_F(InjuredCharacterTest, AFingerHeldFromTheStepBeforeStartsNeitherTheWipeNorTheBandage) {
    // The 60 frames held after this outlast the swab's slide, so the wipe opens under a finger
    // that is already down.
    PullTheBullet();
    // The finger that made the third tap comes down again at once and stays on the wound.
    Hold(
        Wound(), [] { return false; }, 60);
    EXPECT_TRUE(game_->isVulnus);
    // The step is open but has taken no press, so the blood stays at its starting 0.5.
    EXPECT_FALSE(game_->isVulnusMouseDown);
    EXPECT_FLOAT_EQ(game_->alphaColor, 0.5f);
    // Lifting and pressing again is what makes the same finger count for the wipe.
    Release();
    Hold(
        Wound(), [&] { return !game_->isVulnus; }, 120);
    // Still holding while the bandage comes in, and a second beyond.
    engine_.RunFor(Game::kBandageDelay + Game::kBandageGrow + 1);
    EXPECT_TRUE(game_->isBandage);
    EXPECT_FALSE(game_->isBandageMouseDown);
    // Exactly zero: the second of holding after the bandage came in added nothing.
    EXPECT_EQ(game_->bandageTime, 0);
    EXPECT_TRUE(game_->bandagePanel->activeSelf());
}

TEST_F(InjuredCharacterTest, TheBandageComesInAfterAFifthOfASecondAndTheSwabGoesBack) {
    ToTheWipe();
    Hold(
        Wound(), [&] { return !game_->isVulnus; }, 120);
    Release();
    EXPECT_TRUE(game_->bandageAni->gameObject().activeSelf());
    EXPECT_EQ(Model().localScale, Vector3::Zero());
    EXPECT_FALSE(game_->isBandage);
    // Stops short of the end of the pause, with the frame that Release has already run taken into
    // account.
    engine_.RunFor(Game::kBandageDelay - 2.0 / 60);
    EXPECT_EQ(Model().localScale, Vector3::Zero()) << "the pause";
    engine_.RunFor(Game::kBandageGrow / 2);
    // Growth is quick at first: about halfway through its time the scale is already above one
    // half.
    EXPECT_GT(Model().localScale.x, 0.5f);
    EXPECT_FALSE(game_->bandagePanel->activeSelf());
    engine_.RunFor(Game::kBandageGrow / 2 + 1.0 / 60);
    EXPECT_EQ(Model().localScale, Vector3::One());
    // The swab is back at the place 0.5 aside from which it first slid in.
    ExpectNear(game_->toolObject->position(), Follow() + Vector3{-0.5f, 0.05f, 0});
    EXPECT_TRUE(game_->isBandage);
    EXPECT_TRUE(game_->bandagePanel->activeSelf());
}

TEST_F(InjuredCharacterTest,
       HoldingScrubsTheBandageForOneSecondInAllThenItShrinksAndTheClosingTimelineEnds) {
    ToTheBandage();
    Hold(
        {540, 300}, [] { return false; }, 30);
    EXPECT_FALSE(game_->bandagePanel->activeSelf());
    // 30 held frames are 0.5 s of the one second needed.
    EXPECT_NEAR(game_->bandageTime, 0.5f, 1e-4f);
    const engine::AnimatorStateInfo state = game_->bandageAni->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(Game::kBandageState));
    // The animation's position is set from the held time and does not play by itself, which is why
    // it still stands at 0.5 after the idle second below.
    EXPECT_NEAR(state.normalizedTime, game_->bandageTime, 1e-4f) << "the hold scrubs the animation";
    Release();
    engine_.RunFor(1);
    EXPECT_NEAR(game_->bandageTime, 0.5f, 1e-4f) << "a release keeps the progress";
    EXPECT_NEAR(game_->bandageAni->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(game_->isBandage);
    const int frames = Hold(
        {540, 300}, [&] { return !game_->isBandage; }, 120);
    // The first hold's 0.5 s is kept, so 30 more frames finish the bandage instead of 60.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FALSE(game_->isPlay);
    // The timeline waits for the bandage to shrink away and must not start at the end of the hold.
    EXPECT_FALSE(game_->timrline_1->IsPlaying());
    engine_.RunFor(Game::kBandageShrink);
    EXPECT_EQ(Model().localScale, Vector3::Zero());
    EXPECT_TRUE(game_->timrline_1->IsPlaying());
    Release();
    engine_.RunFor(2.1);
    EXPECT_EQ(wins_, 1);
    // Nothing runs again.
    Hold(
        {540, 300}, [] { return false; }, 90);
    // The 90 frames of holding are longer than a full bandage hold, so a step that still listened
    // would have finished again by now.
    EXPECT_EQ(wins_, 1);
    EXPECT_FALSE(game_->bandagePanel->activeSelf());
}

}  // namespace
