#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/dialogue/Subtitle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

// Shows one line: the speaker's name and the text, with a continue button while the line waits
// for the player (hidden while the line stands above a response menu). Return or Space presses
// the continue button while it shows and takes input.
class StandardUISubtitlePanel : public Component {
public:
    Handle<Text> portraitName;
    Handle<Text> subtitleText;
    Handle<Button> continueButton;

    virtual void ShowSubtitle(const Subtitle& subtitle, bool withContinueButton);
    virtual void HideSubtitle();

protected:
    void Update() override;
};

}  // namespace engine
