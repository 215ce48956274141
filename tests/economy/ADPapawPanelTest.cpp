#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/ADPapawPanel.h"
#include "economy/ADTool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "shell/ShellUi.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Vector2;

// The bubble in a 600 x 400 panel: its edges are x = +-300 and y = +-200.
class ADPapawPanelTest : public testing_support::GameFixture {
protected:
    ADPapawPanelTest() {
        DataManager::ReadData();
        engine::GameObject* canvas = shell_testing::MakeCanvas("Overlay");
        engine::GameObject* object =
            shell_testing::MakeRect("ADPapawPanel", canvas, {}, {600, 400});
        object->SetActive(false);
        panel = object->AddComponent<ADPapawPanel>();
        panel->btn_adsCoin = shell_testing::MakeButton("AdsCoin", object, {0, 0}, "+1000");
        panel->moneyImage = engine::RectTransform::Of(
            *shell_testing::MakeRect("Coin", &panel->btn_adsCoin->gameObject(), {}, {80, 80}));
        panel->moveSpeed = 120;
        panel->Init();
        DataManager::MoneyAnimation.Add([this] { ++coinFlights; });
    }

    Vector2 Bubble() { return engine::RectTransform::Of(*panel->btn_adsCoin)->anchoredPosition(); }
    float Spin() { return panel->moneyImage->localEulerAngles().z; }

    // The bubble's positions frame by frame.
    std::vector<Vector2> Track(int frames) {
        std::vector<Vector2> path;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            path.push_back(Bubble());
        }
        return path;
    }

    static bool OnEdge(Vector2 p) {
        return std::abs(std::abs(p.x) - 300) < 1e-3f || std::abs(std::abs(p.y) - 200) < 1e-3f;
    }

    ADPapawPanel* panel = nullptr;
    int coinFlights = 0;
};

// Straight legs at moveSpeed, each ending on the panel's edge, a one-frame stop at each end, and
// never two legs in a row on one edge; a second Show keeps one drift at the same pace.
TEST_F(ADPapawPanelTest, DriftsEdgeToEdgeAtItsSpeed) {
    panel->Show();
    panel->Show();
    const auto path = Track(60 * 30);
    std::vector<Vector2> stops;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = Vector2::Distance(path[i], path[i - 1]);
        EXPECT_LE(step, 120.0f / 60.0f + 1e-3f) << "frame " << i;
        if (step == 0) stops.push_back(path[i]);
    }
    ASSERT_GE(stops.size(), 4u);
    const auto edge = [](Vector2 p) {
        return std::abs(p.y - 200) < 1e-3f   ? 0
               : std::abs(p.y + 200) < 1e-3f ? 1
               : std::abs(p.x + 300) < 1e-3f ? 2
                                             : 3;
    };
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_TRUE(OnEdge(stops[i])) << stops[i].x << "," << stops[i].y;
        if (i > 0) {
            EXPECT_NE(edge(stops[i]), edge(stops[i - 1]));
        }
    }
    EXPECT_EQ(panel->screenX, 300);
    EXPECT_EQ(panel->screenY, 200);
}

TEST_F(ADPapawPanelTest, PauseHoldsDriftAndSpinAndHideStopsThem) {
    panel->Show();
    engine.RunFor(1);
    EXPECT_NEAR(Spin(), 360 - 65, 1.5);
    engine->Clock().SetTimeScale(0);
    const Vector2 held = Bubble();
    const float spin = Spin();
    engine.RunFor(3);
    EXPECT_EQ(Bubble(), held);
    EXPECT_EQ(Spin(), spin);
    engine->Clock().SetTimeScale(1);
    engine.RunFor(0.5);
    EXPECT_NE(Bubble(), held);
    panel->Hide();
    const Vector2 hidden = Bubble();
    engine.RunFor(1);
    EXPECT_EQ(Bubble(), hidden);
}

// A leg that cannot be timed ends at once where the bubble is, and the drift goes on.
TEST_F(ADPapawPanelTest, UntimedLegsNeverGiveANaNPosition) {
    panel->moveSpeed = 0;
    panel->Show();
    for (const Vector2& p : Track(30)) {
        EXPECT_EQ(p, (Vector2{0, 0}));
    }
    // A panel of no size: every leg has no length.
    panel->moveSpeed = 2;
    engine::RectTransform::Of(*panel)->SetSize({0, 0});
    panel->Show();
    for (const Vector2& p : Track(30)) {
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        EXPECT_EQ(p, (Vector2{0, 0}));
    }
}

TEST_F(ADPapawPanelTest, RewardPaysThousandEveryTimeAndNothingWithoutAnAdvertisement) {
    panel->Show();
    ADTool::SetIsCloseAllAD(false);
    panel->BtnAdsCoinOnClick();
    panel->BtnAdsCoinOnClick();
    EXPECT_EQ(DataManager::_gameData->money, 2000);
    EXPECT_EQ(coinFlights, 2);
    // Advertisements on, none loaded.
    ADTool::SetIsCloseAllAD(true);
    panel->BtnAdsCoinOnClick();
    EXPECT_EQ(DataManager::_gameData->money, 2000);
    EXPECT_EQ(coinFlights, 2);
}

}  // namespace
