#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;

// Interface element shortcuts. Each tween targets the component it animates (Tweens::Kill on
// that component stops it) and ends quietly once it is destroyed. Durations in seconds.

// The group's alpha.
Tween DOFade(CanvasGroup& group, float endAlpha, double duration);
// The alpha of a graphic's colour (an image's, a label's); the other channels stay.
Tween DOFade(Graphic& graphic, float endAlpha, double duration);
Tween DOColor(Graphic& graphic, Color end, double duration);
// To an end within 0 to 1.
Tween DOFillAmount(Image& image, float end, double duration);
// Types `end` into the label over the duration (see TypingTween); `richText` keeps the label's
// style tags whole and uncounted.
Tween DOText(Text& label, std::string end, double duration, bool richText = true);

}  // namespace engine
