#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "story/review/ScoringStarItem.h"
#include "story/review/ScoringUIBase.h"

namespace AppStoreReview {

// The star page. Releasing the pointer with a star lit leaves it for the full-marks page (the
// last star) or the low-score page (any other).
class ScoringPanel : public ScoringUIBase {
public:
    // In star order; the last is the top rating.
    std::vector<engine::Handle<ScoringStarItem>> ScoringStarItems;
    // The pointer is held down.
    bool isSelectStar = false;
    // The page takes input.
    bool isClick = false;
    // The lit star; -1 for none.
    int selectStarIndex = -1;

    using ScoringUIBase::Init;
    void Init() override;
    void Show(float waitTime) override;
    // Lights the stars up to `rating` (-1: none).
    void UpdateStars(int rating);

protected:
    void Update() override;
};

}  // namespace AppStoreReview
