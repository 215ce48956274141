#include "app/BootBar.h"

#include "engine/core/Engine.h"
#include "shell/scenes/StartLoadingPanel.h"

std::optional<float> BootBar::Progress() {
    if (!searched_) {
        // The bar is made with the first scene and never again, so one look is enough.
        searched_ = true;
        panel_ = engine::Engine::Current().FindObjectOfType<StartLoadingPanel>(true);
    }
    const StartLoadingPanel* panel = panel_.Get();
    if (panel == nullptr || panel->gameObject().IsDestroying()) return std::nullopt;
    return panel->loadingSlider ? panel->loadingSlider->value : 0.0f;
}
