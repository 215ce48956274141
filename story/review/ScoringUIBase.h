#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace AppStoreReview {

class AppStoreReviewPanel;

// One page of the store-review prompt: hidden until shown, it pops in and out by scale and
// fade on unscaled time.
class ScoringUIBase : public engine::Component {
public:
    // Added to the page's object by Init.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<AppStoreReviewPanel> appStoreRatingPanel;

    // The page's own set-up (binding its controls).
    virtual void Init() = 0;
    // Activates the page and, after `waitTime` seconds, fades and scales it in.
    virtual void Show(float waitTime);

    // Keeps the prompt, hides the page, adds its group, then the page's own Init.
    void Init(AppStoreReviewPanel* panel);
    // Scales and fades the page out after `waitTime`, then deactivates it and runs `callback`.
    void Hide(std::function<void()> callback, float waitTime);
};

}  // namespace AppStoreReview
