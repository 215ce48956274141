#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SignalArgument.h"

class ChapterStage;

// What chapter data can name, and the code each name runs. A chapter (an entry of
// content/data/chapters.json, or a bonus episode's page) says in data what it does; each
// subsystem registers what can be said:
//   - scene events: run by a signal of the chapter's timeline or an event of its
//     conversation's entries, with the signal's or the entry's argument ("GameWins");
//   - games: a mini-game, a dress-up, the renovation... built into the chapter scene when the
//     chapter names it ("game": "FolderSorting"), with the operations the scene may call on
//     it by name (its timeline's "Play" signal);
//   - page styles: how the chapter's page looks ("style": "paper");
//   - side trips: whole scenes loaded by name outside the chapter list ("DogFeed").
// Content names only what is registered: an unknown name is a content error at load, with
// the file and the place. A name registered twice keeps its first handler (logged).
//
// Each subsystem offers one function that registers its handlers; the content pack's list
// (content/ChapterHandlerList.cpp) calls them all before the content loads:
//
//   void RegisterFolderSorting(ChapterHandlers& handlers) {
//       handlers.AddGame("FolderSorting", {"Play"}, [](ChapterStage& stage) {
//           auto* game = engine::GameObject::Create("FolderSorting")
//                            ->AddComponent<ArrangeFolder>();
//           // The chapter's timeline starts the game; once sorted, the game plays
//           // stage.PlayTimeline("closing"), whose last signal is "GameWins".
//           stage.Bind("Play", [game = engine::Handle<ArrangeFolder>(game)](
//                                  const engine::SignalArgument&) {
//               if (game) game->Play();
//           });
//       });
//   }
//
// and a chapter names it in data:
//
//   {"scene": "Chapter12", "title": "...", "game": "FolderSorting",
//    "timeline": "timelines/chapter12.json",
//    "timelines": {"closing": "timelines/chapter12_closing.json"}}
class ChapterHandlers {
public:
    using Event = std::function<void(ChapterStage& stage, const engine::SignalArgument& argument)>;
    using Build = std::function<void(ChapterStage& stage)>;
    using PageStyle = std::function<void(ChapterStage& stage, const std::string& title,
                                         const std::vector<std::string>& lines)>;
    using SideTrip = std::function<void()>;

    struct Game {
        // The names the game binds on the stage, which the chapter's timelines and
        // conversation may then use.
        std::vector<std::string> operations;
        Build build;
    };

    bool AddEvent(std::string name, Event event);
    bool AddGame(std::string name, std::vector<std::string> operations, Build build);
    bool AddPageStyle(std::string name, PageStyle style);
    bool AddSideTrip(std::string name, SideTrip build);

    // Null when nothing of that kind has the name.
    const Event* FindEvent(std::string_view name) const;
    const Game* FindGame(std::string_view name) const;
    const PageStyle* FindPageStyle(std::string_view name) const;
    const SideTrip* FindSideTrip(std::string_view name) const;

    // The registered names of scene events, in name order.
    std::vector<std::string> EventNames() const;
    const std::map<std::string, SideTrip, std::less<>>& SideTrips() const { return sideTrips_; }

private:
    std::map<std::string, Event, std::less<>> events_;
    std::map<std::string, Game, std::less<>> games_;
    std::map<std::string, PageStyle, std::less<>> styles_;
    std::map<std::string, SideTrip, std::less<>> sideTrips_;
};
