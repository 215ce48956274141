/*
 * Passes pointer events on one star to the page as its index and paints the star when told to. The
 * page owns the lit index and calls SetStarColor on its stars.
 */
#include "story/review/ScoringStarItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "story/review/ScoringPanel.h"

namespace AppStoreReview {

void ScoringStarItem::Init(ScoringPanel* panel, int starIndex) {
    scoringPanel = panel;
    index = starIndex;
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    _image = first != nullptr ? first->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!_image)
        engine::Debug::LogWarning("Star " + gameObject().name + " has no image child to light");
}

void ScoringStarItem::SetStarColor(bool lit) {
    if (_image) _image->color = lit ? kLit : kUnlit;
}

// Needs no isSelectStar check, so it works whether this event or the page's Update sees the press
// first.
void ScoringStarItem::OnPointerDown(const engine::PointerEventData&) {
    if (scoringPanel) scoringPanel->UpdateStars(index);
}

void ScoringStarItem::OnPointerEnter(const engine::PointerEventData&) {
    if (scoringPanel && scoringPanel->isSelectStar) scoringPanel->UpdateStars(index);
}

// Covers a pointer already over the star when isSelectStar turns true; repeats cost little, as
// UpdateStars ignores an unchanged index.
void ScoringStarItem::OnPointerMove(const engine::PointerEventData&) {
    if (scoringPanel && scoringPanel->isSelectStar) scoringPanel->UpdateStars(index);
}

}  // namespace AppStoreReview
