#pragma once

class ChapterHandlers;

// The scene event "UnlockBuildHouse", with which a chapter switches the renovation on through
// its scene's NewBeginning_EnterBuild.
void RegisterRenovationSwitch(ChapterHandlers& handlers);
