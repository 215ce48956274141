/*
 * Drives the store-review prompt through simulated pointer input and checks where each rating
 * leads, and checks the outgoing links and share buttons as well. The fixture builds the prompt
 * from a star row and two answer pages. A test runs one frame so the prompt can register, requests
 * it through AppStoreReviewManager, rates by pressing and releasing on stars, and answers on the
 * page that follows. The result is read from the page visibility, the time scale, the opened
 * addresses and the "AppStoreReview" preference that silences later requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "shell/ShellUi.h"
#include "story/OutgoingLink.h"
#include "story/ShareURL.h"
#include "story/review/AppStoreReviewManager.h"
#include "story/review/AppStoreReviewPanel.h"
#include "story/review/FullMarksPanel.h"
#include "story/review/LowScorePanel.h"
#include "story/review/ScoringPanel.h"
#include "support/GameFixture.h"

namespace {

using namespace AppStoreReview;
using engine::Vector2;
using Strings = std::vector<std::string>;

// The prompt on a canvas of its own: five stars in a row, the two answer pages.
class StoreReviewTest : public testing_support::GameFixture {
protected:
    StoreReviewTest() { Build(); }

    void Build() {
        engine::Engine::BuildScope scope(*engine);
        auto* canvas = shell_testing::MakeCanvas("Overlay");
        auto* root = shell_testing::MakeFill("AppStoreReviewPanel", canvas);
        root->AddComponent<engine::Image>();
        prompt = root->AddComponent<AppStoreReviewPanel>();
        prompt->_AppStoreURL = "https://store.example.com/apps/story";
        prompt->canvasGroup = root->AddComponent<engine::CanvasGroup>();

        auto* stars = shell_testing::MakeRect("ScoringPanel", root, {0, 0}, {1000, 400});
        scoring = stars->AddComponent<ScoringPanel>();
        for (int i = 0; i < 5; ++i) {
            // The stars' centres lie at x = -300, -150, 0, 150 and 300. At 120 wide they leave
            // gaps of 30, so a pointer at one centre touches no other star.
            auto* star = shell_testing::MakeRect(
                "Star", stars, {150.0f * static_cast<float>(i - 2), 0}, {120, 120});
            auto* item = star->AddComponent<ScoringStarItem>();
            shell_testing::MakeFill("Image", star)->AddComponent<engine::Image>();
            // Added from left to right, so an index into this list is the rating minus one.
            scoring->ScoringStarItems.emplace_back(item);
        }
        prompt->scoringPanel = scoring;

        auto* full = shell_testing::MakeRect("FullMarksPanel", root, {0, 0}, {1000, 400});
        fullMarks = full->AddComponent<FullMarksPanel>();
        fullMarks->notNowButton = shell_testing::MakeButton("NotNow", full, {-200, 0}, "Not now");
        fullMarks->reviewButton = shell_testing::MakeButton("Review", full, {200, 0}, "Rate it");
        prompt->fullMarksPanel = fullMarks;
        auto* low = shell_testing::MakeRect("LowScorePanel", root, {0, 0}, {1000, 400});
        lowScore = low->AddComponent<LowScorePanel>();
        lowScore->okayButton = shell_testing::MakeButton("Okay", low, {0, 0}, "Okay");
        prompt->lowScorePanel = lowScore;
    }

    Vector2 StarAt(int index) { return shell_testing::CentreOf(*scoring->ScoringStarItems[index]); }
    // Presses on one star, slides to another and lets go there.
    void Rate(int pressed, int released) {
        // Down, move and up each get a frame of their own, so the panel sees them as separate
        // events. The final second lets the change of page finish before a test looks at it.
        engine->Input().PointerDown(StarAt(pressed));
        engine.Step();
        engine->Input().PointerMove(StarAt(released));
        engine.Step();
        engine->Input().PointerUp(StarAt(released));
        engine.Step();
        engine.RunFor(1);
    }
    int LitStars() {
        int lit = 0;
        for (const auto& star : scoring->ScoringStarItems) {
            // Compares the exact lit colour, so a star partway through a colour change would not
            // count as lit.
            if (star->_image->color == ScoringStarItem::kLit) ++lit;
        }
        return lit;
    }
    // Looks at the object's own active flag; an inactive parent does not change the answer.
    bool Shown(engine::Component* page) { return page->gameObject().activeSelf(); }

    AppStoreReviewPanel* prompt = nullptr;
    ScoringPanel* scoring = nullptr;
    FullMarksPanel* fullMarks = nullptr;
    LowScorePanel* lowScore = nullptr;
};

TEST_F(StoreReviewTest, TheTopStarLeadsToTheStorePageAndThePromptNeverShowsAgain) {
    // Lets the prompt's Start run and register it with the manager. A request made before this
    // frame is dropped.
    engine.Step();
    EXPECT_FALSE(prompt->canvasGroup->blocksRaycasts);
    AppStoreReviewManager::PullingReview();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "game time stops while the prompt is open";
    // With the time scale at 0, a fade driven by game time would never finish; reaching full alpha
    // shows that this one does not depend on it.
    engine.RunFor(0.5);
    EXPECT_EQ(prompt->canvasGroup->alpha, 1) << "the prompt runs on unscaled time";
    Rate(4, 4);
    // Lighting is cumulative: a press on index 4 lights that star and the four before it.
    EXPECT_EQ(LitStars(), 5);
    EXPECT_FALSE(Shown(scoring));
    ASSERT_TRUE(Shown(fullMarks));

    fullMarks->ReviewButton();
    engine.RunFor(1);
    EXPECT_EQ(engine::Sdks::LocalApp().OpenedUrls(),
              (Strings{"https://store.example.com/apps/story"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppStoreReview"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(prompt->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(Shown(fullMarks));

    // The stored 1 makes this second request do nothing: the stars stay hidden and game time keeps
    // running.
    AppStoreReviewManager::PullingReview();
    EXPECT_FALSE(Shown(scoring));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(StoreReviewTest, PressingOnTheFirstStarAndSlidingToTheThirdLeadsToTheThankYouPage) {
    engine.Step();
    AppStoreReviewManager::PullingReview();
    engine.RunFor(0.5);
    engine->Input().PointerDown(StarAt(0));
    engine.Step();
    EXPECT_EQ(LitStars(), 1);
    // The rating follows the pointer while it is held: index 0 lights one star, index 2 lights
    // three. The release decides, so this counts as three stars and leads to the low-score page.
    engine->Input().PointerMove(StarAt(2));
    engine.Step();
    EXPECT_EQ(LitStars(), 3);
    engine->Input().PointerUp(StarAt(2));
    engine.Step();
    engine.RunFor(1);
    EXPECT_TRUE(Shown(lowScore));
    EXPECT_FALSE(Shown(fullMarks));
    lowScore->OkayButton();
    engine.RunFor(1);
    // A low score also ends the prompt for good, but no store page is opened.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppStoreReview"), 1);
    EXPECT_TRUE(engine::Sdks::LocalApp().OpenedUrls().empty());
}

TEST_F(StoreReviewTest, AReleaseWithNoStarLitChangesNothingAndNotNowClosesForGood) {
    engine.Step();
    AppStoreReviewManager::PullingReview();
    engine.RunFor(0.5);
    // A point near the screen corner, away from the stars.
    engine->Input().PointerDown({5, 5});
    engine.Step();
    engine->Input().PointerUp({5, 5});
    engine.Step();
    EXPECT_TRUE(Shown(scoring));
    // The panel still accepts a rating after the empty release, which the Rate() call below relies
    // on.
    EXPECT_TRUE(scoring->isClick);
    Rate(4, 4);
    fullMarks->NotNowButton();
    engine.RunFor(1);
    // Declining is stored the same way as reviewing, so the player is not asked again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppStoreReview"), 1);
    EXPECT_TRUE(engine::Sdks::LocalApp().OpenedUrls().empty());
}

TEST_F(StoreReviewTest, ARequestBeforeThePromptRegistersIsDroppedAndADoneOneStaysSilent) {
    {
        engine::LogCapture log;
        AppStoreReviewManager::PullingReview();  // before the prompt's Start
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No store-review prompt"));
    }
    // Ends the prompt by hand, without showing it. No prompt has registered here either, so the
    // empty log shows that the stored flag is enough to silence the missing-prompt warning.
    engine::PlayerPrefs::SetInt("AppStoreReview", 1);
    engine::LogCapture log;
    AppStoreReviewManager::PullingReview();
    EXPECT_TRUE(log.Entries().empty()) << "once done, a request does nothing at all";
}

TEST(OutgoingLinkTest, OnlyWebAndMailLinksAreOpened) {
    // The scheme is compared without regard to case, so "HTTP" passes, while a bare "https:" with
    // nothing after it does not. A space or line break rejects an address whose scheme is
    // accepted, and an empty address is rejected too.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"https://example.com/page", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com?subject=Story%20game", true},
        {"", false},
        {"https:", false},
        {"javascript:alert(1)", false},
        {"file:///data/save.db", false},
        {"intent://open#Intent;end", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"ftp://example.com", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(OutgoingLink::IsAllowed(url), allowed) << url;
}

TEST_F(StoreReviewTest, ShareButtonsOpenTheirPagesAndReportWithoutReward) {
    auto* share = engine::GameObject::Create("Share")->AddComponent<ShareURL>();
    share->instagramURL = "https://social.example.com/i";
    share->tiktokURL = "https://social.example.com/t";
    share->InstagramURLButton();
    share->TicTokURLButton();
    // With no address set nothing is opened, yet the press is still reported, so there are three
    // events below but two opened pages.
    share->FacebookURLButton();  // none configured
    EXPECT_EQ(engine::Sdks::LocalApp().OpenedUrls(),
              (Strings{"https://social.example.com/i", "https://social.example.com/t"}));
    Strings designs;
    for (const auto& call : engine::Sdks::Calls().Calls("analytics.design"))
        designs.push_back(call.args["id"]);
    EXPECT_EQ(designs, (Strings{"follow_ins", "follow_tiktok", "follow_fb"}));
    EXPECT_EQ(engine::Sdks::Calls().Count("attribution.event"), 3u);
    // Opening the page leaves this preference at 0, so the press is not recorded as a claimed
    // reward.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Instagram"), 0);
}

}  // namespace
