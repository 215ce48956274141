#pragma once

struct ChapterPage;

// A placeholder chapter scene: its page of text, the head-up panels, and a timeline whose end
// signal completes the chapter.
void BuildChapterScene(const ChapterPage& page);
