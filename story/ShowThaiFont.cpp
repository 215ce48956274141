#include "story/ShowThaiFont.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

void ShowThaiFont::Start() {
    auto* label = GetComponent<engine::Text>();
    if (label == nullptr || !GameManager::I) return;
    if (auto font = GameManager::I->Font()) label->font = std::move(font);
}
