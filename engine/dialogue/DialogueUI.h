#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/dialogue/Response.h"
#include "engine/dialogue/Subtitle.h"

namespace engine {

// The screen side of a conversation. The runner tells it what to show; it raises onContinue
// when the player is done with a line and onResponseSelected with the chosen response. The
// conversation it shows ends when it is destroyed (its scene unloads).
class DialogueUI : public Component {
public:
    Hook<> onContinue;
    Hook<const Response&> onResponseSelected;
    Hook<> onDestroyed;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void ShowSubtitle(const Subtitle& subtitle) = 0;
    virtual void HideSubtitle(const Subtitle& subtitle) = 0;
    // `subtitle` is the line the menu answers (its entry may have no text).
    virtual void ShowResponses(const Subtitle& subtitle,
                               const std::vector<Response>& responses) = 0;
    virtual void HideResponses() = 0;

    // For the concrete interface's buttons.
    void Continue() { onContinue.Raise(); }
    void SelectResponse(const Response& response) { onResponseSelected.Raise(response); }

protected:
    void OnDestroy() override { onDestroyed.Raise(); }
};

}  // namespace engine
