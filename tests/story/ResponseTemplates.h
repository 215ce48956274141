#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/dialogueui/StandardDialogueUIBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "story/StandardUIMenuPanel.h"
#include "story/StandardUIResponseButton.h"
#include "story/StandardUIResponseButton_AD.h"
#include "story/StandardUIResponseButton_Gem.h"

namespace story_testing {

// A response button template of class T: image, shadow, button and label; a gem button also
// gets its price label (showing "-" until priced).
template <class T>
engine::Prefab ResponseTemplate() {
    return engine::Prefab([](engine::Transform* parent) {
        engine::GameObject* object = engine::StandardDialogueUIBuilder::MakeButton(
            "Response Button", parent, engine::StandardDialogueUIBuilder::kResponseButtonSize, "");
        object->AddComponent<engine::Shadow>();
        auto* button = object->AddComponent<T>();
        button->button = object->GetComponent<engine::Button>();
        button->label = object->GetComponentInChildren<engine::Text>(true);
        if constexpr (std::is_same_v<T, StandardUIResponseButton_Gem>) {
            engine::GameObject* price = engine::GameObject::Create<engine::RectTransform>(
                "Gem Count", &object->transform());
            button->gemCountText = price->AddComponent<engine::Text>("-");
        }
        return object;
    });
}

// The game's menu on a standard dialogue interface, with the plain, advertisement and gem
// templates.
inline StandardUIMenuPanel* BuildGameMenu() {
    auto* ui = engine::StandardDialogueUIBuilder::Build<StandardUIMenuPanel>();
    auto* menu = static_cast<StandardUIMenuPanel*>(ui->menuPanel.Get());
    menu->buttonTemplates = {ResponseTemplate<StandardUIResponseButton>(),
                             ResponseTemplate<StandardUIResponseButton_AD>(),
                             ResponseTemplate<StandardUIResponseButton_Gem>()};
    return menu;
}

}  // namespace story_testing
