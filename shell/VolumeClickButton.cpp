#include "shell/VolumeClickButton.h"

#include "shell/VolumeTool.h"

void VolumeClickButton::ClickButton() {
    VolumeTool::ClickButton();
}
