#pragma once

class ChapterHandlers;
class ContentPack;

// Registers every handler that chapter data can name, one line a subsystem. The handlers may
// read the pack's assets when they build a scene (it has loaded by then).
void RegisterChapterHandlers(ChapterHandlers& handlers, const ContentPack& pack);
