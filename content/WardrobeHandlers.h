#pragma once

#include <functional>

class ChangeClothesShow;
class ChapterHandlers;
class ChapterStage;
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

// The chooser's dress-up moment of the stage's chapter (its description in dressups.json under
// the chapter's scene, none when it has none) over the chapter's heroine, built into the scene;
// its ShowPanel opens the chooser, and `closed` runs when the player has ended it.
ChangeClothesShow* BuildDressUpMoment(ChapterStage& stage, const ContentPack& pack,
                                      std::function<void()> closed);
