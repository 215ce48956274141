/*
 * Its single button starts the prompt's fade and this page's exit together; both take 0.35 s.
 */
#include "story/review/LowScorePanel.h"

#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

void LowScorePanel::Init() {
    if (okayButton) okayButton->onClick.Add(this, [this] { OkayButton(); });
}

void LowScorePanel::OkayButton() {
    if (appStoreRatingPanel) appStoreRatingPanel->Close();
    Hide(nullptr, 0);
}

}  // namespace AppStoreReview
