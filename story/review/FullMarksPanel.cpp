/*
 * Both buttons end in the same way: the prompt's fade and this page's own exit start together.
 * ReviewButton opens the link first, with the address kept on the prompt.
 */
#include "story/review/FullMarksPanel.h"

#include "story/OutgoingLink.h"
#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

void FullMarksPanel::Init() {
    if (notNowButton) notNowButton->onClick.Add(this, [this] { NotNowButton(); });
    if (reviewButton) reviewButton->onClick.Add(this, [this] { ReviewButton(); });
}

void FullMarksPanel::NotNowButton() {
    if (appStoreRatingPanel) appStoreRatingPanel->Close();
    Hide(nullptr, 0);
}

void FullMarksPanel::ReviewButton() {
    if (appStoreRatingPanel) OutgoingLink::Open(appStoreRatingPanel->_AppStoreURL, "store page");
    NotNowButton();
}

}  // namespace AppStoreReview
