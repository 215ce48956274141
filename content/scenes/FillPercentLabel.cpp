/*
 * Rounds the clamped fill, so 0.404 reads 40% and 1.3 reads 100%; does nothing while a handle is
 * unset.
 */
#include "content/scenes/FillPercentLabel.h"

#include <algorithm>
#include <cmath>

void FillPercentLabel::LateUpdate() {
    if (!bar || !label) return;
    const int percent =
        static_cast<int>(std::lround(std::clamp(bar->fillAmount, 0.0f, 1.0f) * 100.0f));
    if (percent == shown_) return;
    shown_ = percent;
    label->text = caption + " " + std::to_string(percent) + "%";
}
