/*
 * Plays the room-tidying game with taps: three areas come in one after another, then a finale and
 * the closing timeline. A tap marks every item of its kind as clicked at once, while their
 * animations start one after another, so isClick runs ahead of what is seen. An area stops taking
 * play at its last needed tap but hands over only when its last animation ends. Tests call
 * BeginFirstArea before tapping, and most checks sit just before or after a set moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/ParticleEffect.h"
#include "content/scenes/games/ArrangeHouseScene.h"
#include "minigames/GameSceneFixture.h"
#include "minigames/arrangehouse/ArrangeHouse_Main.h"

namespace {

using Kind = ArrangeHouse_GoodsType;

class ArrangeHouseTest : public minigame_testing::GameSceneFixture {
protected:
    ArrangeHouseTest() : GameSceneFixture(BuildArrangeHouseScene) {}
    void SetUp() override {
        main_ = Start<ArrangeHouse_Main>();
        ASSERT_NE(main_, nullptr);
    }

    ArrangeHouse_Click& Area(int i) { return *main_->clickArray[static_cast<std::size_t>(i)]; }
    ArrangeHouse_GoodsBase& Goods(int area, const std::string& name) {
        for (const auto& goods : Area(area).goodsArray) {
            if (goods->gameObject().name == name) return *goods;
        }
        // Throwing names the missing item in the test's failure, and lets the method return a
        // reference.
        throw std::runtime_error("no " + name);
    }
    void TapGoods(ArrangeHouse_GoodsBase& goods) { Tap(ScreenOf(goods)); }
    // Starts area 0 and lets its panel come in.
    void BeginFirstArea() {
        Raise("Play");
        // Just over the 1.2 s an area waits before it takes taps.
        engine_.RunFor(1.25);
        ASSERT_TRUE(Area(0).isPlay);
    }
    // Counts effects still alive, not all that were ever made, so a check must come before the
    // first one ends.
    std::size_t VanishEffects() { return engine_->FindObjectsOfType<engine::ParticleEffect>().size(); }
    void TidyArea(int area) {
        for (const auto& goods : Area(area).goodsArray) {
            // One tap marks the whole kind, so the others of that kind are skipped and each kind
            // gets a single tap.
            if (!goods->isClick) TapGoods(*goods);
        }
    }

    ArrangeHouse_Main* main_ = nullptr;
};

TEST_F(ArrangeHouseTest, OneTapTidiesEveryItemOfItsKindAQuarterSecondApartInListOrder) {
    BeginFirstArea();
    EXPECT_TRUE(main_->UIPanel->gameObject().activeSelf());
    EXPECT_TRUE(main_->clickObject->activeSelf()) << "the tap hint comes with the panel";
    ArrangeHouse_GoodsBase& first = Goods(0, "Paper 1");
    ArrangeHouse_GoodsBase& second = Goods(0, "Paper 2");
    ArrangeHouse_GoodsBase& third = Goods(0, "Paper 3");
    TapGoods(second);  // the middle one of the list: the order is the list's
    EXPECT_EQ(Heard("tidy_click"), 1);
    EXPECT_FALSE(main_->clickObject->activeSelf());
    EXPECT_TRUE(first.isClick && second.isClick && third.isClick);
    EXPECT_FALSE(Goods(0, "Cup 1").isClick);
    // Each vanish effect appears as its item starts: at 0, 0.25 and 0.5 s.
    struct Mark {
        double at;
        std::size_t effects;
        bool firstGone, thirdGone;
    };
    // The marks fall 0.1 s after each start. An item takes about 0.3 s to vanish: the first is
    // still there at 0.1 s and gone by 0.35 s, and the third, started at 0.5 s, is still there at
    // 0.6 s and gone by 0.85 s.
    double now = 0;
    for (const Mark& mark : std::vector<Mark>{{0.1, 1, false, false},
                                              {0.35, 2, true, false},
                                              {0.6, 3, true, false},
                                              {0.85, 3, true, true}}) {
        SCOPED_TRACE(mark.at);
        // RunFor takes a length of time, so the time already run is taken off the mark.
        engine_.RunFor(mark.at - now);
        now = mark.at;
        EXPECT_EQ(VanishEffects(), mark.effects);
        EXPECT_EQ(!first.gameObject().activeSelf(), mark.firstGone);
        EXPECT_EQ(!third.gameObject().activeSelf(), mark.thirdGone);
    }
    const auto& icon = main_->_UIData[0];  // the Paper icon
    EXPECT_TRUE(icon.isClick);
    EXPECT_FLOAT_EQ(icon.upMaskImage->alpha, 0.75f);
    EXPECT_FALSE(main_->_UIData[1].isClick);
}

TEST_F(ArrangeHouseTest, AnAreaEndsWhenItsLastItemHasFinishedThenTheNextComesIn) {
    BeginFirstArea();
    TapGoods(Goods(1, "Controller"));
    EXPECT_FALSE(Goods(1, "Controller").isClick) << "another area's item takes no tap";

    // A slid-back item stays in view: a tap on it clicks and marks its icon again, no more.
    ArrangeHouse_GoodsBase& book = Goods(0, "Book 1");
    TapGoods(book);
    engine_.RunFor(0.55);
    EXPECT_TRUE(book.isMoveExit);
    EXPECT_EQ(book.transform().localPosition, (engine::Vector3{0, 0, 0}));
    const int clicks = Heard("tidy_click");
    TapGoods(book);
    EXPECT_EQ(Heard("tidy_click"), clicks + 1);
    EXPECT_TRUE(Area(0).isPlay);

    TidyArea(0);  // the three papers end 0.8 s after this, the last one last
    EXPECT_FALSE(Area(0).isPlay) << "every item tapped";
    engine_.RunFor(0.6);
    EXPECT_TRUE(Area(0).playCamera->activeSelf()) << "the last paper still shrinks";
    engine_.RunFor(0.2);
    EXPECT_FALSE(Area(0).playCamera->activeSelf());
    EXPECT_TRUE(Area(1).playCamera->activeSelf());
    // The index already stands one past the area just brought in: area 1 is showing and it reads
    // 2.
    EXPECT_EQ(main_->index, 2);
    engine_.RunFor(0.6);
    EXPECT_FALSE(main_->UIPanel->gameObject().activeSelf()) << "the panel slid away";
    EXPECT_FALSE(Area(1).isPlay) << "the next area waits 1.2 s";
    engine_.RunFor(0.6);
    EXPECT_TRUE(Area(1).isPlay);
    EXPECT_TRUE(main_->UIPanel->gameObject().activeSelf());
    EXPECT_TRUE(main_->clickObject->activeSelf());
    EXPECT_FALSE(main_->_UIData[0].isClick) << "the icons show the new area's kinds";
    EXPECT_EQ(main_->_UIData[0].goodsType, Kind::GameHandle);
}

TEST_F(ArrangeHouseTest, TheAreasInTurnThenTheFinaleOnceAndTheClosingTimeline) {
    BeginFirstArea();
    for (int area = 0; area < 3; ++area) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(Area(area).isPlay);
        TidyArea(area);
        // The last area has no successor; its end is seen below by the finale's sound.
        if (area < 2) {
            // Waits for the condition and not for a fixed time, since areas may take different
            // times to finish; the last argument bounds the wait.
            ASSERT_TRUE(engine_.RunUntil([&] { return Area(area + 1).isPlay; }, 300));
        }
    }
    ASSERT_TRUE(engine_.RunUntil([] { return Heard("tidy_complete") == 1; }, 120));
    EXPECT_TRUE(main_->winsFX->activeSelf());
    EXPECT_FALSE(main_->coutinueButton->gameObject().activeSelf());
    ArrangeHouse_GoodsBase& printer = *main_->goodsArray.front();
    EXPECT_TRUE(printer.isClick);
    // Counted from the finale's start: not done at 0.95 s, done at 1.05 s, and the closing
    // timeline plays by 1.55 s.
    engine_.RunFor(0.95);
    EXPECT_FALSE(printer.isMoveExit) << "the finale's items start after 0.5 s";
    engine_.RunFor(0.1);
    EXPECT_TRUE(printer.isMoveExit);
    EXPECT_FALSE(main_->timrline2->IsPlaying());
    engine_.RunFor(0.5);
    EXPECT_TRUE(main_->twinkleFX->activeSelf());
    EXPECT_TRUE(main_->timrline2->IsPlaying());
    engine_.RunFor(2);
    EXPECT_EQ(wins_, 1) << "the closing timeline ended the chapter";
}

TEST_F(ArrangeHouseTest, TheSkipGoesToTheFinaleOnceEvenWhileTappedItemsStillAnimate) {
    BeginFirstArea();
    // With the 1.25 s of BeginFirstArea this makes 5.05 s, just past the moment the button
    // appears.
    engine_.RunFor(3.8);
    ASSERT_TRUE(main_->coutinueButton->gameObject().activeSelf()) << "5 s after the first area";
    // Tapping right before the skip leaves animations running that end during the finale, each a
    // chance to start it a second time.
    TidyArea(0);  // every item of the area starts its tidying
    main_->CoutinueButton();
    // The skip hides the items of all areas at once, also those in the middle of an animation and
    // those never reached.
    for (const auto& area : main_->clickArray) {
        for (const auto& goods : area->goodsArray) EXPECT_FALSE(goods->gameObject().activeSelf());
    }
    EXPECT_EQ(Heard("tidy_complete"), 1);
    EXPECT_FALSE(main_->coutinueButton->gameObject().activeSelf());
    engine_.RunFor(1.45);
    EXPECT_FALSE(main_->timrline2->IsPlaying());
    engine_.RunFor(0.1);
    EXPECT_TRUE(main_->timrline2->IsPlaying()) << "1.5 s after the skip";
    // The tapped items ended meanwhile and asked for the finale again: it stays at one.
    EXPECT_TRUE(Goods(0, "Book 1").isMoveExit);
    EXPECT_FALSE(Area(0).playCamera->activeSelf());
    // Leaves time for a late second finale to be heard before the count is checked again.
    engine_.RunFor(3);
    EXPECT_EQ(Heard("tidy_complete"), 1);
}

TEST_F(ArrangeHouseTest, ASkipBeforeTheFirstTapTakesTheTapHintAwayWithThePanel) {
    BeginFirstArea();
    engine_.RunFor(3.8);
    ASSERT_TRUE(main_->clickObject->activeInHierarchy());
    main_->CoutinueButton();
    engine_.RunFor(0.6);
    EXPECT_FALSE(main_->UIPanel->gameObject().activeSelf());
    // activeInHierarchy also takes the parents into account, so the hint counts as gone even if
    // only an object above it was switched off.
    EXPECT_FALSE(main_->clickObject->activeInHierarchy()) << "no tap hint over the finale";
}

}  // namespace
