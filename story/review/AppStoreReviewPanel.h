#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace AppStoreReview {

class FullMarksPanel;
class LowScorePanel;
class ScoringPanel;

// The store-review prompt: a modal overlay with a star page, then a page offering the store's
// review page (top rating) or a thank-you page (any other). It stops game time while open and
// never shows again on this install once it has closed. Its tweens run on unscaled time.
class AppStoreReviewPanel : public engine::Component {
public:
    // 1 once the prompt has closed.
    static constexpr const char* kPreferenceKey = "AppStoreReview";

    // This game's store page; configuration.
    std::string _AppStoreURL;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<ScoringPanel> scoringPanel;
    engine::Handle<FullMarksPanel> fullMarksPanel;
    engine::Handle<LowScorePanel> lowScorePanel;

    // The prompt has closed before on this install.
    static bool IsDone();

    // Opens the star page, unless done or already open.
    void Show();
    // Fades the prompt out; when gone, input passes again, the prompt is done and game time
    // runs again.
    void Close();
    void FullMarks();
    void LowScore();
    bool IsOpen() const { return isOpen_; }

protected:
    void Start() override;

private:
    bool isOpen_ = false;
};

}  // namespace AppStoreReview
