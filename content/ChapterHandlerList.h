#pragma once

#include <filesystem>

class ChapterHandlers;

// Registers every handler that chapter data can name, one line a subsystem. `dataDir` is the
// content's data folder, read when a chapter is built (handlers that read assets of their own).
void RegisterChapterHandlers(ChapterHandlers& handlers, const std::filesystem::path& dataDir);
