#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace AppStoreReview {

class ScoringPanel;

// One star of the rating page. A press lights the stars up to it; sliding over it with the
// pointer held does the same, so the player can press and slide across the row.
class ScoringStarItem : public engine::PointerHandler {
public:
    static constexpr engine::Color kLit{0.9725491f, 0.8156863f, 0.454902f, 1};
    static constexpr engine::Color kUnlit{0.5f, 0.5f, 0.5f, 1};

    ScoringStarItem()
        : PointerHandler(engine::PointerEvents::Down | engine::PointerEvents::Hover |
                         engine::PointerEvents::Move) {}

    engine::Handle<ScoringPanel> scoringPanel;
    int index = 0;
    // The image of the star's first child.
    engine::Handle<engine::Image> _image;

    void Init(ScoringPanel* panel, int starIndex);
    void SetStarColor(bool lit);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerMove(const engine::PointerEventData& data) override;
};

}  // namespace AppStoreReview
