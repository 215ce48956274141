/*
 * Turns a press, slide and release over the stars into the choice of the next page. The stars
 * report through UpdateStars, while Update watches the pointer button and leaves the page at the
 * release.
 */
#include "story/review/ScoringPanel.h"

#include "engine/input/InputState.h"
#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

namespace {
constexpr float kHideWait = 0.05f;
}  // namespace

void ScoringPanel::Init() {
    for (std::size_t i = 0; i < ScoringStarItems.size(); ++i) {
        if (ScoringStarItems[i]) ScoringStarItems[i]->Init(this, static_cast<int>(i));
    }
}

void ScoringPanel::Show(float waitTime) {
    ScoringUIBase::Show(waitTime);
    isSelectStar = false;
    isClick = true;
    // Painted here because UpdateStars(-1) returns early when selectStarIndex is already -1.
    for (const auto& star : ScoringStarItems) {
        if (star) star->SetStarColor(false);
    }
    UpdateStars(-1);
}

void ScoringPanel::UpdateStars(int rating) {
    if (rating == selectStarIndex) return;
    selectStarIndex = rating;
    for (const auto& star : ScoringStarItems) {
        if (star) star->SetStarColor(star->index <= rating);
    }
}

void ScoringPanel::Update() {
    if (!isClick) return;
    if (engine::Input::GetMouseButtonDown(0)) isSelectStar = true;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    isSelectStar = false;
    // A release with no star lit, such as a tap beside the row, keeps the page open.
    if (selectStarIndex == -1) return;
    isClick = false;
    // Worked out before the exit, since a press during it can still change selectStarIndex. With
    // five stars, index 4 is the top.
    const bool top = selectStarIndex == static_cast<int>(ScoringStarItems.size()) - 1;
    engine::Handle<AppStoreReviewPanel> prompt = appStoreRatingPanel;
    Hide(
        [prompt, top] {
            if (!prompt) return;
            if (top)
                prompt->FullMarks();
            else
                prompt->LowScore();
        },
        kHideWait);
}

}  // namespace AppStoreReview
