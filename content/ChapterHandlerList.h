#pragma once

class ChapterHandlers;
class ContentPack;

// Registers every handler that chapter data can name, one line a subsystem. Side trips build
// from the pack's assets, read when a scene loads.
void RegisterChapterHandlers(ChapterHandlers& handlers, const ContentPack& pack);
