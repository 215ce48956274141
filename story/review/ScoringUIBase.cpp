/*
 * Gives the pages their shared entry and exit, each a pair of scale and alpha tweens. The
 * one-argument Init must come first, since Show and Hide use the group it adds without a check.
 */
#include "story/review/ScoringUIBase.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "story/review/AppStoreReviewPanel.h"

namespace AppStoreReview {

namespace {
constexpr double kFade = 0.25;
constexpr double kScale = 0.35;
// The fade-out starts this much after the shrinking.
constexpr double kFadeOutLag = 0.1;
}  // namespace

void ScoringUIBase::Init(AppStoreReviewPanel* panel) {
    appStoreRatingPanel = panel;
    gameObject().SetActive(false);
    canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    // Runs last, so a page's own Init can already use appStoreRatingPanel and canvasGroup.
    Init();
}

void ScoringUIBase::Show(float waitTime) {
    gameObject().SetActive(true);
    canvasGroup->alpha = 0;
    engine::DOFade(*canvasGroup, 1, kFade).SetDelay(waitTime).SetUpdate(true);
    transform().localScale = engine::Vector3::Zero();
    engine::DOScale(transform(), engine::Vector3::One(), kScale).SetDelay(waitTime).SetUpdate(true);
}

void ScoringUIBase::Hide(std::function<void()> callback, float waitTime) {
    transform().localScale = engine::Vector3::One();
    engine::DOScale(transform(), engine::Vector3::Zero(), kScale)
        .SetDelay(waitTime)
        .SetUpdate(true);
    engine::Handle<ScoringUIBase> self(this);
    // Ends together with the shrinking, 0.1 + 0.25 = 0.35 s after the wait, so its completion can
    // finish the whole exit.
    engine::DOFade(*canvasGroup, 0, kFade)
        .SetDelay(waitTime + kFadeOutLag)
        .SetUpdate(true)
        .OnComplete([self, callback = std::move(callback)] {
            if (!self) return;
            // Deactivated before the callback, so this page is gone when the callback shows the
            // next one.
            self->gameObject().SetActive(false);
            if (callback) callback();
        });
}

}  // namespace AppStoreReview
