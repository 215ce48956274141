#pragma once

#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogue/Field.h"
#include "engine/dialogue/Response.h"
#include "engine/dialogueui/DialogueMenuPanel.h"
#include "story/StandardUIResponseButtonColor.h"

class StandardUIResponseButton;

// The game's response menu. Each choice gets a button of its kind: plain, advertisement (the
// destination entry has a "ShowAD" field) or gem ("ShowGem", the price); `buttonTemplates`
// holds the three templates in that order. Buttons take the colour of their kind from the
// colour list on the menu's object, or the entry named by a "ButtonColor" field, and are pooled
// by kind.
class StandardUIMenuPanel : public engine::DialogueMenuPanel {
public:
    enum Kind : int { Plain = 0, Advertisement = 1, Gem = 2 };

    engine::Handle<StandardUIResponseButtonColor> buttonColor;

    // The kind of a choice, with the title and value of the field that decided it (empty for a
    // plain choice): the first "ShowAD" or "ShowGem" field of the destination entry.
    static int GetButtonIndex(const engine::Response& response, std::string& title,
                              std::string& value);

protected:
    void Awake() override;
    void SetResponseButtons(const std::vector<engine::Response>& responses,
                            engine::DialogueUI* target) override;
    // A button of kind `position`: a pooled one of that class, else a copy of the kind's
    // template. Null (logged) when the template is missing or makes a button of another class.
    engine::GameObject* InstantiateButton(std::size_t position) override;
    void SetResponseButton(engine::DialogueResponseButton& button, const engine::Response& response,
                           engine::DialogueUI* target, int buttonNumber) override;

private:
    // The first "ShowAD" or "ShowGem" field of the choice's destination entry, or null; and
    // the kind that field makes.
    static const engine::Field* KindField(const engine::Response& response);
    static int KindOf(const engine::Field* kindField);
    static std::type_index ClassOfKind(int kind);
    // The colour entry for a choice: its "ButtonColor" field, else its kind. Null without a
    // colour list.
    const ButtonColor* ColorFor(const engine::Response& response);
};
