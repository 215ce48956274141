#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogueui/DialogueMenuPanel.h"
#include "engine/dialogueui/StandardUISubtitlePanel.h"

namespace engine {

// The standard dialogue interface: a subtitle panel for lines and a response menu, under a
// panel root shown while a conversation plays. Its own object stays active so the runtime
// finds it. The line a menu answers stays shown above the menu, without its continue button.
class StandardDialogueUI : public DialogueUI {
public:
    Handle<GameObject> panelRoot;
    Handle<StandardUISubtitlePanel> subtitlePanel;
    Handle<DialogueMenuPanel> menuPanel;

    void Open() override;
    void Close() override;
    void ShowSubtitle(const Subtitle& subtitle) override;
    void HideSubtitle(const Subtitle& subtitle) override;
    void ShowResponses(const Subtitle& subtitle, const std::vector<Response>& responses) override;
    void HideResponses() override;

protected:
    void Awake() override;
};

}  // namespace engine
