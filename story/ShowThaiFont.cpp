/*
 * Sets the label's font once at start, and leaves it alone when GameFlow yields no font.
 */
#include "story/ShowThaiFont.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/base/GameFlow.h"

void ShowThaiFont::Start() {
    auto* label = GetComponent<engine::Text>();
    if (label == nullptr || !GameFlow::I) return;
    if (auto font = GameFlow::I->Font()) label->font = std::move(font);
}
