/*
 * Drives the money and gem counters through DataManager's events, on a canvas built by hand in the
 * fixture. Raising an animation event starts a burst of copies from a panel's FlyInPool; the tests
 * step frames and look at the children of the pool's parent to see when copies start, land and are
 * reused. The failure toast is driven through the static purchaseFailed callback and watched
 * through its list of idle copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/GemCountPanel.h"
#include "economy/MoneyPanel.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/ShellUi.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using shell_testing::MakeRect;

// Makes the template for fly-in copies; the prefab's function builds a new one under the given
// parent. Its 40 by 30 size differs from the 64 by 64 icons, so a size check can tell which of the
// two a copy took.
engine::Prefab Picture() {
    return engine::Prefab([](Transform* parent) {
        GameObject* copy = MakeRect("Item", &parent->gameObject(), {0, 0}, {40, 30});
        copy->AddComponent<engine::Image>();
        return copy;
    });
}

// Both counters on one canvas, with their icons, fly-in layers and the toast.
class CounterPanelsTest : public testing_support::GameFixture {
protected:
    CounterPanelsTest() {
        DataManager::ReadData();
        GameObject* canvas = shell_testing::MakeCanvas("Overlay");
        money = MakeRect("MoneyPanel", canvas, {-200, 800}, {250, 110})->AddComponent<MoneyPanel>();
        GameObject* moneyRoot = &money->gameObject();
        money->moneyNumberText = shell_testing::AddLabel(moneyRoot, "Money", "");
        money->crownNumberText = shell_testing::AddLabel(moneyRoot, "Crowns", "");
        money->moneyImagePosition =
            engine::RectTransform::Of(*MakeRect("MoneyIcon", moneyRoot, {-80, 0}, {64, 64}));
        money->crownImagePosition =
            engine::RectTransform::Of(*MakeRect("CrownIcon", moneyRoot, {80, 0}, {64, 64}));
        money->flyIns.itemObject = Picture();
        // The layer starts with no children of its own, so counting its children counts the pool's
        // copies.
        money->flyIns.itemParent = &MakeRect("Fly", canvas, {0, 0}, {10, 10})->transform();
        money->moneySprite = engine::Sprite::Named("coin");
        money->crownSprite = engine::Sprite::Named("crown");

        gems = MakeRect("GemCountPanel", canvas, {200, 800}, {250, 110})
                   ->AddComponent<GemCountPanel>();
        GameObject* gemRoot = &gems->gameObject();
        gems->gemCountText = shell_testing::AddLabel(gemRoot, "Gems", "");
        gems->clothTicketCountText = shell_testing::AddLabel(gemRoot, "Tickets", "");
        gems->gemImagePosition = &MakeRect("GemIcon", gemRoot, {-80, 0}, {64, 64})->transform();
        gems->clothTicketImagePosition =
            &MakeRect("TicketIcon", gemRoot, {80, 0}, {64, 64})->transform();
        gems->flyIns.itemObject = Picture();
        gems->flyIns.itemParent = &MakeRect("GemFly", canvas, {0, 0}, {10, 10})->transform();
        gems->gemSprite = engine::Sprite::Named("gem");
        gems->clothTicketSprite = engine::Sprite::Named("ticket");
        gems->failedToast.purchaseFailedParent = &canvas->transform();
        gems->failedToast.failedImageObject = engine::Prefab([](Transform* parent) {
            GameObject* toast = MakeRect("Toast", &parent->gameObject(), {0, 100}, {600, 100});
            toast->AddComponent<engine::CanvasGroup>();
            return toast;
        });
        // AddComponent returns panels with no references, so Init has to wait until the fields
        // above are filled.
        money->Init();
        gems->Init();
        money->Show();
        gems->Show();
        engine.Step();
    }

    // The copies of a fly-in layer that are flying now.
    static std::vector<Transform*> Flying(const FlyInPool& pool) {
        std::vector<Transform*> flying;
        for (const auto& child : pool.itemParent->gameObject().children()) {
            // A landed copy stays under the parent as an inactive child, so only the active flag
            // tells flying from idle.
            if (child->activeSelf()) flying.push_back(&child->transform());
        }
        return flying;
    }
    // Counts flying and idle copies alike, which gives the size the pool has grown to.
    static std::size_t Copies(const FlyInPool& pool) {
        return pool.itemParent->gameObject().children().size();
    }

    MoneyPanel* money = nullptr;
    GemCountPanel* gems = nullptr;
};

TEST_F(CounterPanelsTest, CountersShowTheBalancesAsSoonAsTheChangerRedraws) {
    GameData& game = *DataManager::_gameData;
    game.money = 1234567;
    game.crown = 3;
    game.gemCount = 45;
    game.clothTicketCount = 2;
    // Writing the fields does not redraw the labels. No frame is stepped before the checks, so
    // both panels must redraw inside this call.
    DataManager::DataRefresh.Raise();
    EXPECT_EQ(money->moneyNumberText->text, "1234567") << "no digit grouping";
    EXPECT_EQ(money->crownNumberText->text, "3");
    EXPECT_EQ(gems->gemCountText->text, "45");
    EXPECT_EQ(gems->clothTicketCountText->text, "2");
}

TEST_F(CounterPanelsTest, BurstsStartOnTheirDelaysWhileTheGameIsPaused) {
    // Time stands still under a popup; the fly-ins run on unscaled time.
    engine::Time::SetTimeScale(0);
    struct Case {
        const char* name;
        std::function<void()> raise;
        // Held by reference because the panel's own pool grows and drains while the case runs; a
        // copy would keep the old item list.
        const FlyInPool& pool;
        // Copies flying after each of the first frames, then once all have started.
        std::vector<std::size_t> flyingByFrame;
        // Equals the first argument of the raised event, or 40 for money, which passes none. The
        // second gem argument does not change it: 1070 gems still fly as 40 copies.
        std::size_t total;
    };
    const Case cases[] = {
        // Coins 1-4 start at once, 5-9 after 0.025 s, ... coin 40 at 0.2 s.
        {"money", [] { DataManager::MoneyAnimation.Raise(); }, money->flyIns, {4, 9, 14}, 40},
        {"crowns", [] { DataManager::CrownAnimation.Raise(2); }, money->flyIns, {1, 2, 2}, 2},
        {"dog gems", [] { DataManager::GemAnimation.Raise(3, 3); }, gems->flyIns, {3, 3, 3}, 3},
        {"purchase gems",
         [] { DataManager::GemAnimation.Raise(40, 1070); },
         gems->flyIns,
         {4, 9, 14},
         40},
        {"tickets", [] { DataManager::ClothRicketAnimation.Raise(3); }, gems->flyIns, {3, 3, 3}, 3},
    };
    // The cases share two pools and run in order, so each burst must have landed before the next
    // starts, or its leftovers would be counted again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        std::vector<std::size_t> flying;
        for (std::size_t frame = 0; frame < c.flyingByFrame.size(); ++frame) {
            engine.Step();
            flying.push_back(Flying(c.pool).size());
        }
        EXPECT_EQ(flying, c.flyingByFrame);
        // Together with the three frames above this passes the last delay of 0.2 s, yet it is too
        // short for the first copies to land, so the whole burst is in the air.
        engine.RunFor(0.2);
        EXPECT_EQ(Flying(c.pool).size(), c.total);
        // Every copy lands and goes back to the pool.
        engine.RunFor(3);
        EXPECT_TRUE(Flying(c.pool).empty());
        // items holds the idle copies. Once nothing flies it must match the number of children; a
        // copy that was not handed back would leave it short.
        EXPECT_EQ(c.pool.items.size(), Copies(c.pool));
    }
    // Two crowns reuse coins from the 40 already made. In the gem pool the first burst makes 3
    // copies, the purchase adds 37, and the tickets need no new one.
    EXPECT_EQ(Copies(money->flyIns), 40u) << "the pool grows to the largest burst only";
    EXPECT_EQ(Copies(gems->flyIns), 40u);
}

TEST_F(CounterPanelsTest, EachBurstSetsItsOwnPictureRotationAndSize) {
    // The ticket goes first because it leaves the copy rotated. The gem that follows has to set
    // its own angle and sprite to pass.
    DataManager::ClothRicketAnimation.Raise(1);
    engine.Step();
    Transform* ticket = Flying(gems->flyIns).at(0);
    EXPECT_NEAR(ticket->localEulerAngles().z, 315, 0.01);  // -45 degrees
    // Long enough for the ticket to land; a copy still in flight could not be reused for the gem.
    engine.RunFor(3);
    DataManager::GemAnimation.Raise(1, 1);
    engine.Step();
    Transform* gem = Flying(gems->flyIns).at(0);
    EXPECT_EQ(gem, ticket) << "the copy is reused";
    EXPECT_NEAR(gem->localEulerAngles().z, 0, 0.01) << "and flies upright";
    EXPECT_EQ(gem->gameObject().GetComponent<engine::Image>()->sprite->name, "gem");
    EXPECT_EQ(engine::RectTransform::Of(*gem)->rect().size(), (engine::Vector2{40, 30}))
        << "gems keep the template's size";

    DataManager::MoneyAnimation.Raise();
    engine.Step();
    Transform* coin = Flying(money->flyIns).at(0);
    EXPECT_EQ(engine::RectTransform::Of(*coin)->rect().size(), (engine::Vector2{64, 64}))
        << "coins take the money icon's size";
    EXPECT_NEAR(coin->localEulerAngles().z, 155, 0.01);
}

TEST_F(CounterPanelsTest, ACopyFliesIntoItsIcon) {
    DataManager::GemAnimation.Raise(1, 90);
    engine.Step();
    Transform* gem = Flying(gems->flyIns).at(0);
    // A landed copy is switched off but not destroyed, so the pointer stays valid and its last
    // position can be compared with the icon. The 600 caps the wait if it never lands.
    engine.RunUntil([&] { return !gem->gameObject().activeSelf(); }, 600);
    EXPECT_LT(engine::Vector3::Distance(gem->position(), gems->gemImagePosition->position()), 0.5f);
}

TEST_F(CounterPanelsTest, PurchaseFailuresOverlapTheirToastsWhilePaused) {
    engine::Time::SetTimeScale(0);
    // The callback is static and installed during the panel's setup, so the test stops here if it
    // is not there to call.
    ASSERT_TRUE(GemCountPanel::purchaseFailed);
    EXPECT_EQ(gems->failedToast.failedImageItems.size(), 1u) << "the template's copy";
    GemCountPanel::purchaseFailed();
    engine.RunFor(0.3);
    GemCountPanel::purchaseFailed();
    EXPECT_EQ(gems->failedToast.failedImageItems.size(), 0u) << "a second copy is made";
    // The clock now stands at 1.2 s: the first toast, begun at 0, is back, while the second, begun
    // at 0.3 s, is due at 1.4 s. The last wait reaches 1.7 s, when both are idle.
    engine.RunFor(0.9);
    EXPECT_EQ(gems->failedToast.failedImageItems.size(), 1u) << "the first is back after 1.1 s";
    engine.RunFor(0.5);
    EXPECT_EQ(gems->failedToast.failedImageItems.size(), 2u);
}

}  // namespace
