#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/dialogueui/DialogueMenuPanel.h"
#include "engine/dialogueui/DialogueResponseButton.h"
#include "engine/dialogueui/StandardDialogueUI.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

// Builds the standard dialogue interface in a default portrait layout (reference 1080 x 1920):
//   Dialogue UI                 StandardDialogueUI (a root canvas when built without a parent)
//     Panels                    shown while a conversation plays
//       Response Menu           the menu panel and its template holder, above the subtitle
//       Subtitle Panel          at the bottom: "Actor Name", "Subtitle Text", "Continue Button"
// The class parameters let a game put its own menu panel and response buttons in.
class StandardDialogueUIBuilder {
public:
    static constexpr Vector2 kResponseButtonSize{900, 120};

    // A response button template of class T: an image and a button with a "Text" label child.
    template <class T = DialogueResponseButton>
    static Prefab ResponseButton(Vector2 size = kResponseButtonSize) {
        return Prefab([size](Transform* parent) {
            GameObject* object = MakeButton("Response Button", parent, size, "");
            auto* button = object->AddComponent<T>();
            button->button = object->GetComponent<Button>();
            button->label = object->GetComponentInChildren<Text>(true);
            return object;
        });
    }

    // The interface under `parent`, or on its own root canvas drawn at `sortingOrder`. Its menu
    // panel is of class M, with ResponseButton() as its one template.
    template <class M = DialogueMenuPanel>
    static StandardDialogueUI* Build(Transform* parent = nullptr, int sortingOrder = 10) {
        Engine::BuildScope scope(Engine::Current());
        GameObject* menuObject = nullptr;
        StandardDialogueUI* ui = BuildLayout(parent, sortingOrder, menuObject);
        auto* menu = menuObject->AddComponent<M>();
        menu->buttonTemplates.push_back(ResponseButton());
        ui->menuPanel = menu;
        return ui;
    }

    // An interface object with an image, a button and a centred "Text" label.
    static GameObject* MakeButton(const std::string& name, Transform* parent, Vector2 size,
                                  const std::string& caption);

private:
    static StandardDialogueUI* BuildLayout(Transform* parent, int sortingOrder,
                                           GameObject*& menuObject);
};

}  // namespace engine
