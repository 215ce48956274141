/*
 * Drops a review request once the prompt is done or while no prompt has registered itself;
 * otherwise hands it to the prompt, which checks again for itself.
 */
#include "story/review/AppStoreReviewManager.h"

#include "engine/core/Debug.h"
#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

void AppStoreReviewManager::ResetStatics() {
    appStoreReviewPanel = nullptr;
}

void AppStoreReviewManager::PullingReview() {
    if (AppStoreReviewPanel::IsDone()) return;
    if (!appStoreReviewPanel) {
        engine::Debug::LogWarning(
            "No store-review prompt is registered: the review request is dropped");
        return;
    }
    appStoreReviewPanel->Show();
}

}  // namespace AppStoreReview
