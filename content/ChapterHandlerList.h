#pragma once

class ChapterHandlers;

// Registers every handler that chapter data can name, one line a subsystem.
void RegisterChapterHandlers(ChapterHandlers& handlers);
