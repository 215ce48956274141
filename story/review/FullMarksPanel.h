#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "story/review/ScoringUIBase.h"

namespace AppStoreReview {

// After a top rating: offers the store's review page.
class FullMarksPanel : public ScoringUIBase {
public:
    engine::Handle<engine::Button> notNowButton;
    engine::Handle<engine::Button> reviewButton;

    using ScoringUIBase::Init;
    void Init() override;
    void NotNowButton();
    // Opens this game's store page, then closes the prompt.
    void ReviewButton();
};

}  // namespace AppStoreReview
