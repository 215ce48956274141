#pragma once

#include <functional>
#include <memory>
#include <string_view>

class InterviewDressPanel;
class PlayerReloadingData;
class PlayerReloadingScript;
class VarrinHouseMeetingGame_Panel;

// The chapter dress-ups of the sample content, each on a canvas of its own in the scene being
// built. `done` runs when the dress-up has ended (Next of the interview; the meeting's end).
namespace DressUpGames {

// The interview dress-up: shown as the scene starts; its Next hides it and runs `done`.
InterviewDressPanel* BuildInterviewDress(std::shared_ptr<const PlayerReloadingData> catalogue,
                                         std::function<void()> done);
// The meeting dress-up over `avatar`: its five steps set up as the scene starts, the outfit
// step shown first.
VarrinHouseMeetingGame_Panel* BuildMeetingDress(
    std::shared_ptr<const PlayerReloadingData> catalogue, PlayerReloadingScript* avatar,
    std::function<void()> done);

// The catalogue holds every entry the dress-up shows; each one missing is a content error
// naming the scene.
bool InterviewFits(const PlayerReloadingData& catalogue, std::string_view scene);
bool MeetingFits(const PlayerReloadingData& catalogue, std::string_view scene);

}  // namespace DressUpGames
