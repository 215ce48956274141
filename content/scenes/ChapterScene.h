#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TimelineAsset.h"
#include "shell/base/chapter/ChapterStage.h"

class ChapterHandlers;
struct ChapterPage;

// A chapter scene: its page in the page style it names, the head-up panels, its conversation
// and its game, and the timeline that runs it: `timeline` when the page names a file, else one
// that shows the page for its `seconds` and then starts the conversation, or, for a page
// without one, ends the chapter.
void BuildChapterScene(const ChapterPage& page, const ChapterHandlers& handlers,
                       std::shared_ptr<const engine::TimelineAsset> timeline,
                       ChapterStage::Timelines timelines);

// The "paper" page style: the title and the lines on a sheet of paper.
void BuildPaperPage(ChapterStage& stage, const std::string& title,
                    const std::vector<std::string>& lines);
