#pragma once

#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small builders for the shell's interface tests. Canvases have no scaler, so canvas units are
// screen pixels and a centre-anchored element at (x, y) sits at the screen centre plus (x, y).
namespace shell_testing {

inline engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, nullptr);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

inline engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 position, engine::Vector2 size) {
    return UiBuild::Rect(name, parent, position, size);
}

inline engine::GameObject* MakeFill(const std::string& name, engine::GameObject* parent) {
    return UiBuild::Fill(name, parent);
}

inline engine::Text* AddLabel(engine::GameObject* parent, const std::string& name,
                              const std::string& text) {
    return MakeFill(name, parent)->AddComponent<engine::Text>(text);
}

// A button with a background image and a text label child.
inline engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                                  engine::Vector2 position, const std::string& label) {
    engine::GameObject* object = MakeRect(name, parent, position, {300, 120});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    AddLabel(object, "Label", label);
    return button;
}

inline engine::Vector2 CentreOf(const engine::Component& element) {
    return engine::RectTransform::Of(element)->screenRect().center();
}

}  // namespace shell_testing
