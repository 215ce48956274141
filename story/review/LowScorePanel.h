#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "story/review/ScoringUIBase.h"

namespace AppStoreReview {

// After any rating below the top: thanks the player.
class LowScorePanel : public ScoringUIBase {
public:
    engine::Handle<engine::Button> okayButton;

    using ScoringUIBase::Init;
    void Init() override;
    void OkayButton();
};

}  // namespace AppStoreReview
