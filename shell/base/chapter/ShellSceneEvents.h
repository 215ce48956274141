#pragma once

class ChapterHandlers;

// The scene events of the shell that any chapter's timeline or conversation may name:
//   "GameWins", "LoadingScene"  the chapter's end: the level-complete panel opens;
//   "GameFail"                  the level-failed panel opens;
//   "OpenPanel", "ClosePanel"   the overlay panel named by the argument ("VolumePanel");
//   "CloseAllPanel"             every overlay panel closes (a mini-game clears the screen).
void RegisterShellSceneEvents(ChapterHandlers& handlers);
