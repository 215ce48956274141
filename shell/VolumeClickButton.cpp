/*
 * Forwards a button's click to the shared click feedback.
 */
#include "shell/VolumeClickButton.h"

#include "shell/base/VolumeTool.h"

void VolumeClickButton::ClickButton() {
    VolumeTool::ClickButton();
}
