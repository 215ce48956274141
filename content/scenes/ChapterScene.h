#pragma once

struct ChapterPage;

// A chapter scene: its page of text, the head-up panels, and a timeline whose end signal starts
// the chapter's conversation, which ends the chapter (a page without one ends it there).
void BuildChapterScene(const ChapterPage& page);
