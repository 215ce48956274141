#include "story/review/AppStoreReviewManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

namespace {
const bool kReset =
    engine::Statics::OnReset([] { AppStoreReviewManager::appStoreReviewPanel = nullptr; });
}  // namespace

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
