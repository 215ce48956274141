#pragma once

class ChapterHandlers;
class ContentPack;

// The wardrobe's games that chapter data can name, each over the pack's wardrobe catalogue:
//   - "DressUp": the chooser's dress-up moment of the chapter (its description in
//     dressups.json under the chapter's scene); "ShowPanel" opens it, and when it ends the
//     chapter's conversation starts;
//   - "InterviewDress": the interview dress-up; "ShowPanel" shows it, Next starts the
//     conversation;
//   - "MeetingDress": the five-step meeting dress-up; "ShowPanel" starts it, and it ends the
//     chapter.
void RegisterWardrobeHandlers(ChapterHandlers& handlers, const ContentPack& pack);
