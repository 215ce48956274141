/*
 * Runs the prompt from its star page to a closing page and holds the game at time scale 0
 * meanwhile. Start registers the panel with the manager and hands itself to the three pages, which
 * call back into FullMarks, LowScore and Close. The end of the closing fade, not its start,
 * records the prompt as done.
 */
#include "story/review/AppStoreReviewPanel.h"

#include "engine/core/FrameClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/UiTweens.h"
#include "story/review/AppStoreReviewManager.h"
#include "story/review/FullMarksPanel.h"
#include "story/review/LowScorePanel.h"
#include "story/review/ScoringPanel.h"

namespace AppStoreReview {

namespace {
constexpr double kFadeIn = 0.35;
constexpr double kFadeOutDelay = 0.1;
constexpr double kFadeOut = 0.25;
constexpr double kFirstPageDelay = 0.1;
}  // namespace

bool AppStoreReviewPanel::IsDone() {
    return engine::PlayerPrefs::GetInt(kPreferenceKey, 0) == 1;
}

void AppStoreReviewPanel::Start() {
    AppStoreReviewManager::appStoreReviewPanel = this;
    if (scoringPanel) scoringPanel->Init(this);
    if (fullMarksPanel) fullMarksPanel->Init(this);
    if (lowScorePanel) lowScorePanel->Init(this);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
    }
}

void AppStoreReviewPanel::Show() {
    // isOpen_ stays true until the closing fade ends, so a request during that fade is ignored
    // too.
    if (IsDone() || isOpen_ || !canvasGroup || !scoringPanel) return;
    isOpen_ = true;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
    // Without SetUpdate(true) the time scale of 0 set below would freeze this fade at its start.
    engine::DOFade(*canvasGroup, 1, kFadeIn).SetUpdate(true);
    scoringPanel->Show(kFirstPageDelay);
    engine::Time::SetTimeScale(0);
}

void AppStoreReviewPanel::Close() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    // The callback holds a handle rather than a bare this, since it runs 0.1 + 0.25 = 0.35 s later
    // and the panel may be gone by then.
    engine::Handle<AppStoreReviewPanel> self(this);
    engine::DOFade(*canvasGroup, 0, kFadeOut)
        .SetDelay(kFadeOutDelay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            self->canvasGroup->blocksRaycasts = false;
            self->canvasGroup->interactable = false;
            self->isOpen_ = false;
            engine::PlayerPrefs::SetInt(kPreferenceKey, 1);
            engine::Time::SetTimeScale(1);
        });
}

void AppStoreReviewPanel::FullMarks() {
    if (fullMarksPanel) fullMarksPanel->Show(0);
}

void AppStoreReviewPanel::LowScore() {
    if (lowScorePanel) lowScorePanel->Show(0);
}

}  // namespace AppStoreReview
