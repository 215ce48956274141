/*
 * Animates one field of an interface component per shortcut: a getter and a setter around the
 * field go to Tweens::To together with the component as target. The lambdas hold a bare pointer
 * that does not keep the component alive, so every tween needs its target. DOText makes its own
 * tween object and starts it with Tweens::Run.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/tween/TypingTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

Tween DOFade(CanvasGroup& group, float endAlpha, double duration) {
    CanvasGroup* g = &group;
    return Tweens::To(
        g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
}

Tween DOFade(Graphic& graphic, float endAlpha, double duration) {
    Graphic* g = &graphic;
    return Tweens::To(
        g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
}

Tween DOColor(Graphic& graphic, Color end, double duration) {
    Graphic* g = &graphic;
    return Tweens::To(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

// Only the end is clamped: 1.5 becomes 1, while the fill amount is read as it stands.
Tween DOFillAmount(Image& image, float end, double duration) {
    Image* i = &image;
    return Tweens::To(
        i, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; },
        std::clamp(end, 0.0f, 1.0f), duration);
}

Tween DOText(Text& label, std::string end, double duration, bool richText) {
    Text* t = &label;
    auto tween = std::make_shared<TypingTween>([t] { return t->text; },
                                               [t](const std::string& text) { t->text = text; },
                                               std::move(end), duration, richText);
    // Must come before Run, which takes the pointer over.
    tween->SetTarget(t);
    return Tweens::Run(std::move(tween));
}

}  // namespace engine
